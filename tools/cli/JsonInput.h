// Reading JSON that a person typed or a dump produced. Every refusal names
// where the problem is: a line and column for a syntax error, the key path
// (settings.timeLimit, legend.E.character.actions.0.speed, map[3]) otherwise.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vh::cli {

using Json = nlohmann::ordered_json;

// Thrown by the readers below; caught where a command turns it into a message.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refuses with "path: problem".
[[noreturn]] void Refuse(const std::string& path, const std::string& problem);

// Parses a whole text. A syntax error becomes "line L, column C: ..."; a key
// given twice in one object is refused with its path.
Json ParseJsonText(std::string_view text);

std::string MemberPath(const std::string& path, std::string_view key);
std::string ElementPath(const std::string& path, std::size_t index);

// The members of one object. Each key may be read once; Finish refuses the
// keys that were never read, so a misspelt key does not pass unnoticed.
class ObjectReader {
 public:
  ObjectReader(const Json& value, std::string path);

  bool Has(std::string_view key) const { return object_.contains(key); }
  const Json* Optional(std::string_view key);
  const Json& Required(std::string_view key);
  std::string PathOf(std::string_view key) const { return MemberPath(path_, key); }
  const std::string& Path() const { return path_; }
  // The object's members in their order, marking them all read.
  const Json& All();
  void Finish() const;

 private:
  const Json& object_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

long long ReadInteger(const Json& value, const std::string& path, long long min, long long max);
double ReadNumber(const Json& value, const std::string& path);
const std::string& ReadString(const Json& value, const std::string& path);
bool ReadBool(const Json& value, const std::string& path);
const Json& ReadArray(const Json& value, const std::string& path);

}  // namespace vh::cli

/*
 * Parses JSON text into an ordered document and gives typed readers that refuse bad input with an
 * InputError naming where the problem is. ParseJsonText runs the parse through DuplicateKeyCheck,
 * which keeps a stack of open objects and arrays so it can build the path of a repeated key, and
 * rewrites library syntax errors as "line L, column C: problem". ObjectReader marks each key taken
 * through Optional, Required or All, so Finish can refuse every key left unread; callers read all
 * accepted keys before calling Finish. The Read* helpers check type and range and build messages
 * from paths made by MemberPath and ElementPath.
 */
#include "JsonInput.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace vh::cli {

namespace {

std::string TypeName(const Json& value) { return value.type_name(); }

// Line and column (both from 1) of the character at index.
std::string LineAndColumn(std::string_view text, std::size_t index) {
  // Clamped so substr and the counts stay in bounds when the reported index is past the end.
  index = std::min(index, text.size());
  const std::string_view before = text.substr(0, index);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lastBreak = before.rfind('\n');
  const std::size_t column = index - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's message without its "[json.exception...]" prefix and, for
// syntax errors, without its own position.
std::string LibraryProblem(const char* what) {
  std::string text = what;
  // Everything up to and including the first "] " goes, leaving text that starts with the
  // library's own wording.
  const std::size_t prefix = text.find("] ");
  if (prefix != std::string::npos) text.erase(0, prefix + 2);
  if (!text.starts_with("parse error")) return text;
  const std::size_t column = text.find("column ");
  const std::size_t colon = text.find(": ", column == std::string::npos ? 0 : column);
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

// Follows the parse to know the path of each key, so that a key given twice
// in one object can be named.
class DuplicateKeyCheck {
 public:
  // Always returns true so every value is kept; refusal happens by Key throwing. The depth
  // argument is unused because frames_ tracks nesting itself.
  bool operator()(int, Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: Open(true); break;
      case Json::parse_event_t::array_start: Open(false); break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!frames_.empty()) frames_.pop_back();
        break;
      case Json::parse_event_t::key: Key(parsed.get<std::string>()); break;
      // Counts scalars inside arrays; a nested array or object is counted by Open instead.
      case Json::parse_event_t::value: CountElement(); break;
    }
    return true;
  }

 private:
  // One open container: for an object the keys seen and the latest key, for an array how many
  // elements have begun.
  struct Frame {
    bool object = true;
    std::set<std::string, std::less<>> keys;
    std::string key;
    std::size_t elements = 0;
  };

  void CountElement() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().elements;
  }
  void Open(bool object) {
    CountElement();
    // The parent is counted before the push, so the new container is an element of an enclosing
    // array.
    frames_.push_back(Frame{object, {}, {}, 0});
  }
  void Key(const std::string& key) {
    Frame& frame = frames_.back();
    // Path() leaves out the current frame, so the repeated key is appended to the path of the
    // object holding it.
    if (!frame.keys.insert(key).second) Refuse(MemberPath(Path(), key), "given twice");
    frame.key = key;
  }
  std::string Path() const {
    std::string path;
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i)
      path = frames_[i].object ? MemberPath(path, frames_[i].key) : ElementPath(path, frames_[i].elements - 1);
    return path;
  }

  std::vector<Frame> frames_;
};

}  // namespace

// An empty path (the top level) gives the problem alone.
void Refuse(const std::string& path, const std::string& problem) {
  throw InputError(path.empty() ? problem : path + ": " + problem);
}

Json ParseJsonText(std::string_view text) {
  try {
    return Json::parse(text, DuplicateKeyCheck());
  } catch (const Json::parse_error& e) {
    // byte counts the characters read, so the offending one is at byte - 1.
    throw InputError(LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": " + LibraryProblem(e.what()));
  } catch (const Json::out_of_range& e) {
    // A number beyond what a double holds; the library gives no position.
    throw InputError(LibraryProblem(e.what()));
  }
}

std::string MemberPath(const std::string& path, std::string_view key) {
  // Plain keys hold only letters, digits and underscores as isalnum sees them; the unsigned char
  // keeps high bytes valid for isalnum.
  const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_';
  });
  // Any other key, the empty one included, is written as a quoted JSON string in brackets: "a b"
  // under legend gives legend["a b"].
  if (!plain) return path + "[" + Json(key).dump() + "]";
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ElementPath(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// Holds a reference to value, which must outlive the reader.
ObjectReader::ObjectReader(const Json& value, std::string path) : object_(value), path_(std::move(path)) {
  if (!value.is_object()) Refuse(path_, "expected an object, found " + TypeName(value));
}

const Json* ObjectReader::Optional(std::string_view key) {
  const auto found = object_.find(key);
  if (found == object_.end()) return nullptr;
  // Only keys found are marked; asking for a missing key marks nothing.
  read_.emplace(key);
  return &*found;
}

const Json& ObjectReader::Required(std::string_view key) {
  const Json* value = Optional(key);
  if (value == nullptr) Refuse(PathOf(key), "missing");
  return *value;
}

const Json& ObjectReader::All() {
  for (const auto& member : object_.items()) read_.insert(member.key());
  return object_;
}

void ObjectReader::Finish() const {
  // Refuses the first unread key in document order.
  for (const auto& member : object_.items())
    if (!read_.contains(member.key())) Refuse(PathOf(member.key()), "unknown key");
}

long long ReadInteger(const Json& value, const std::string& path, long long min, long long max) {
  // A fraction such as 1.5 is shown by its value, any other type by its name.
  if (!value.is_number_integer())
    Refuse(path, "expected a whole number, found " + (value.is_number() ? value.dump() : TypeName(value)));
  const std::string range = " is outside " + std::to_string(min) + ".." + std::to_string(max);
  // Checked before get<long long> so an unsigned value above the signed range is refused with its
  // own digits, not compared as a changed signed value.
  if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max))
    Refuse(path, value.dump() + range);
  const long long number = value.get<long long>();
  if (number < min || number > max) Refuse(path, std::to_string(number) + range);
  return number;
}

double ReadNumber(const Json& value, const std::string& path) {
  if (!value.is_number()) Refuse(path, "expected a number, found " + TypeName(value));
  // Whole numbers pass too and are converted.
  return value.get<double>();
}

const std::string& ReadString(const Json& value, const std::string& path) {
  if (!value.is_string()) Refuse(path, "expected a string, found " + TypeName(value));
  // A reference into the document, valid while value lives.
  return value.get_ref<const std::string&>();
}

bool ReadBool(const Json& value, const std::string& path) {
  if (!value.is_boolean()) Refuse(path, "expected true or false, found " + TypeName(value));
  return value.get<bool>();
}

const Json& ReadArray(const Json& value, const std::string& path) {
  if (!value.is_array()) Refuse(path, "expected an array, found " + TypeName(value));
  return value;
}

}  // namespace vh::cli

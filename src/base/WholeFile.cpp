/*
 * Reads a file only after checking that it is a regular file no larger than maxBytes. It then
 * reads exactly that size and refuses a file whose length changed meanwhile. Every refusal carries
 * empty bytes, a status and a plain-English message.
 */
#include "base/WholeFile.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace vh::base {
namespace {

FileBytes Refused(ReadStatus status, std::string error) {
  FileBytes result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

}  // namespace

FileBytes ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  std::error_code ec;
  // status follows symbolic links, so a link to a regular file passes and is read.
  const auto type = std::filesystem::status(path, ec).type();
  if (ec) return Refused(ReadStatus::CannotOpen, "cannot open the file (" + ec.message() + ")");
  if (type != std::filesystem::file_type::regular)
    return Refused(ReadStatus::CannotOpen, "cannot open the file (not a regular file)");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Refused(ReadStatus::CannotOpen, "cannot open the file (" + ec.message() + ")");
  // The size is checked before any allocation, so a huge file never reserves its size in memory.
  if (size > maxBytes)
    return Refused(ReadStatus::TooLarge, "the file is larger than " + std::to_string(maxBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(ReadStatus::CannotOpen, "cannot open the file");
  FileBytes result;
  // This size is bounded by maxBytes through the check above.
  result.bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(size));
  // A file that shrank or grew after its size was taken is not taken half.
  if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != std::char_traits<char>::eof())
    return Refused(ReadStatus::ReadError, "cannot read the file");
  result.status = ReadStatus::Ok;
  return result;
}

}  // namespace vh::base

// The stage readers and writers work on the base library's checked byte
// cursor and byte image.
#pragma once

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace vh::stage {

using base::ByteReader;
using base::ByteWriter;

}  // namespace vh::stage

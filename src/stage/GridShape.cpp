/*
 * The index shift is computed once from the width by ShiftOfWidth; a width of 0 or less keeps
 * shift 0.
 */
#include "stage/GridShape.h"

#include "stage/StageSettings.h"

namespace vh::stage {

GridShape::GridShape(int width, int height)
    : width_(width), height_(height), shift_(width > 0 ? ShiftOfWidth(width) : 0) {}

}  // namespace vh::stage

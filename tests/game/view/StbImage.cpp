// The PNG decoder that reads the reference pictures.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

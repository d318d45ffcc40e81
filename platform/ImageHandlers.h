#pragma once

namespace quarvel {

// Registers the toolkit's image handlers (PNG, JPEG, BMP, XPM, PCX, PNM and the rest)
// once per process, whoever asks first: the splash, the tool images or an image export.
void ensureImageHandlers();

} // namespace quarvel

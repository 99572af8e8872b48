/*
 * Lets headers pass shared, read-only clips around without including the full class.
 */
#pragma once

#include <memory>

namespace umber {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace umber

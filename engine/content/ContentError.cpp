/*
 * Joins an error's parts into one text, leaving out an empty object path.
 */
#include "engine/content/ContentError.h"

namespace engine {

std::string ContentError::Text() const {
  std::string text = file;
  text += ": ";
  if (!objectPath.empty()) {
    text += objectPath;
    text += ": ";
  }
  text += problem;
  return text;
}

}  // namespace engine

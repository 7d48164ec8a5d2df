#pragma once

#include <memory>
#include <string>

namespace rovane {

// A loaded sound. Devices read the length from the file so that "is playing" stays right even
// where nothing is heard; the samples, if any, are the loading device's own business.
struct AudioClip {
  // What a device keeps per clip (decoded samples and the like); a clip only plays on the kind of
  // device that loaded it.
  struct BackEnd {
    virtual ~BackEnd() = default;
  };

  std::string name;
  double length = 0;  // seconds at pitch 1
  std::shared_ptr<BackEnd> backEnd;
};

}  // namespace rovane

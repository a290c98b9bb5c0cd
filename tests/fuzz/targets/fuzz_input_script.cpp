// An input script as --input-script reads it (a user writes these by hand),
// then carried out on a headless app's first frames with no scene loaded.
#include <string>

#include "engine/input/input_script.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = engine::InputScript::parse(std::string(fuzzing::asText(data, size)), error);
  fuzzing::require(script.has_value() || !error.empty(), "a refused script says why");
  if (!script) return 0;
  fuzzing::FuzzWorld world;
  world.app->setInputScript(std::move(*script));
  for (int frame = 0; frame < 8; ++frame) world.app->runFrame();
  return 0;
}

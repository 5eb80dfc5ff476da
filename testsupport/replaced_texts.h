#pragma once
// The older wordings that both programs replaced with clearer German, for the
// tests that walk every screen and make sure none of them is shown again.

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The older wordings (and number forms, such as an amount without its "0"
// in front of the comma: ",59", "-,26") that stand in `text`, UTF-8.
std::vector<std::string> replaced_texts_in(std::string_view text);

} // namespace testsupport

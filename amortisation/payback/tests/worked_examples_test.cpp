// Every worked example of the calculation, figure by figure as the result
// shows it.

#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, ShowTheirFigures) {
    const WorkedExample& example = GetParam();
    expect_figures(
        result_of(calculate(example.comparison, inputs_of(example), records_of(example))),
        example.expected);
}

INSTANTIATE_TEST_SUITE_P(Payback, WorkedExamples,
                         ::testing::ValuesIn(testsupport::worked_examples()), [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
} // namespace payback::testing

namespace testsupport {
void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}
} // namespace testsupport

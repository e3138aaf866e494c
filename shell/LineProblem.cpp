#include "shell/LineProblem.h"

#include "text/Translation.h"

namespace zardavi {

std::string lineProblem(std::size_t line, const char* context, const char* why, std::string_view argument)
{
    return withArguments(translated("LineProblem", "%1. sor: %2"),
                         {std::to_string(line), withArguments(translated(context, why), {argument})});
}

} // namespace zardavi

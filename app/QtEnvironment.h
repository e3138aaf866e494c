// Settings Qt reads from the environment, made before the QApplication exists.
#pragma once

namespace zardavi {

void prepareQtEnvironment();

} // namespace zardavi

#include "app/MessageTable.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/platform/Platform.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    platform::initApplication(argc, argv);
    setMessageTable(programMessages);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    doc().objects.clear();
    return 0;
}

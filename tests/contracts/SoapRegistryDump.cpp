// Runs the contract units' start-up as the library does and prints both registries.
#include "contracts/Startup.h"
#include "tests/contracts/RegistryDump.h"

#include <cstdio>

int main()
{
    StartContractUnits();
    const QByteArray text = kvtest::dumpRegistries().toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return 0;
}

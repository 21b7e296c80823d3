// Runs the contract units' start-up as the library does and prints both registries.
#include "contracts/Startup.h"
#include "tests/contracts/RegistryDump.h"

#include <cstdio>

// With a unit name as argument, prints only that unit's registrations.
int main(int argc, char **argv)
{
    StartContractUnits();
    const QString unit = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QByteArray text = kvtest::dumpRegistries(unit).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return 0;
}

#pragma once

#include <QString>
#include <cstdint>

// Writes a data folder for the substitute back office: a catalogue of invented
// products with Portuguese names, their pictures, promotions, sign-in accounts,
// company and client data with a logo, and a version policy. The same count and
// seed always give the same files.
class DemoDataGenerator final
{
public:
    DemoDataGenerator(int productCount, std::uint64_t seed);

    // Creates the folder when needed and replaces the files it writes. Throws Erro.
    void write(const QString &folder) const;

private:
    int m_productCount;
    std::uint64_t m_seed;
};

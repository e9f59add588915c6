#pragma once

#include <QStringList>
#include <optional>

// Faults the server can be told to produce, for tests of the client's failure paths.
// Pages are the TYPE numbers of the product page requests; paths are given without
// the leading "/", as appended to the base address.
struct BackofficeFaults
{
    struct Element
    {
        int page = 0;
        int element = 0;
    };

    int delayMs = 0; // wait before every answer
    std::optional<int> cutPage; // connection closed half-way through this page
    std::optional<int> malformedPage; // this page's JSON is cut short
    std::optional<Element> badIdGrade; // "id_grade" of this element becomes "abc"
    QStringList failingPaths; // answered with HTTP 500
    QStringList emptyPaths; // answered with status 200 and an empty body
    bool damagedZip = false; // prepared data files are cut in half
};

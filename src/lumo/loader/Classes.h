#pragma once

#include <string>

namespace quarrow::inline lumo {

class Classes {
public:
    static const std::string& locale();
    static void setLocale(std::string code);

private:
    std::string _locale = "en";
};

}

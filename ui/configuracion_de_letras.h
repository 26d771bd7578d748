#pragma once

#include <thread>

// Fontconfig reads its configuration and every face's cache the first time
// a face is wanted: over a third of what starting a window costs. Begun
// before the application, that reading runs on another core while Qt
// connects to the display; Esperar() comes before the first face is laid
// out, so that Qt finds it done instead of doing it again.
class ConfiguracionDeLetras {
public:
    ConfiguracionDeLetras();
    void Esperar();

private:
    std::jthread lectura;
};

/*
 * Runs FcInit on its own thread; Esperar joins it, and repeated calls return at once.
 */
#include "ui/configuracion_de_letras.h"

#include <fontconfig/fontconfig.h>

ConfiguracionDeLetras::ConfiguracionDeLetras()
    : lectura([] { FcInit(); })
{
}

void ConfiguracionDeLetras::Esperar()
{
    if (lectura.joinable())
        lectura.join();
}

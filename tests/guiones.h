#pragma once

// A game of tests/partidas/, read into the runs of talpin-texto it holds;
// test_partidas.cpp tells the format.
#include "partida_prueba.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <optional>

// One run of talpin-texto.
struct Tramo {
    QStringList entorno;
    std::optional<GameState> guardada;
    QStringList entrada;
    QStringList esperado;
    QList<int> renglones; // of each expected line in the file
};

inline QList<Tramo> LeerGuion(const QString& fichero)
{
    QFile guion(fichero);
    if (!guion.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(fichero));
    QStringList lineas = QString::fromUtf8(guion.readAll()).split(u'\n');
    lineas.removeLast(); // after the file's last line break

    QList<Tramo> tramos(1);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        if (linea.startsWith(QStringLiteral("% "))) {
            if (!tramos.last().entrada.isEmpty()) {
                Tramo siguiente;
                siguiente.entorno = tramos.last().entorno;
                tramos.append(siguiente);
            }
            GameState guardada;
            Partida::Poner(guardada, linea.sliced(2));
            tramos.last().guardada = guardada;
        } else if (linea.startsWith(QStringLiteral("$ "))) {
            tramos.last().entorno << linea.sliced(2).split(u' ', Qt::SkipEmptyParts);
        } else if (linea.startsWith(QStringLiteral("> "))) {
            tramos.last().entrada.append(linea.sliced(2));
        } else if (!linea.startsWith(u'#')) {
            tramos.last().esperado.append(linea);
            tramos.last().renglones.append(int(i + 1));
        }
    }
    return tramos;
}

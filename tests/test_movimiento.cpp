/*
 * Drives the movement orders through Partida and checks where each walk ends: the place in the
 * state, the background (image3), the character picture (image2) and whether it shows, the lines
 * added to the list, the cleared order box, and what a screen reader is told. grafo walks the
 * edges of the place graph one row at a time, vueltaALaCocina covers the way back from the second
 * kitchen with dialogue, and sinSalida covers orders that lead nowhere. Places are given as the
 * numbers of Lugar.
 */
#include "partida_prueba.h"

using namespace Qt::Literals::StringLiterals;

class TestMovimiento : public QObject {
    Q_OBJECT

private slots:
    // A row is one edge: start place, order, end place, expected pictures and list lines. The
    // orders vary in case and spelling (RETRO, retro, retroceder).
    void grafo_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("image3");
        QTest::addColumn<QString>("image2"); // empty: hidden
        QTest::addColumn<QStringList>("lineas");

        // Two edges end in place 6 with this same line: from the second kitchen and from the
        // dining room.
        const QString patio =
            u"Te encuentras en el patio, ves un saco de basura, un pozo, un extraño, y una verja al fondo"_s;
        QTest::newRow("street to kitchen") << 1 << u"usar la puerta"_s << 2 << u"dentro1.jpg"_s
                                           << u"supremus.jpg"_s
                                           << QStringList{u"Estás dentro de la casa, y ves a Fray Supremus."_s};
        QTest::newRow("kitchen back") << 2 << u"RETRO"_s << 1 << u"uno2.jpg"_s << u"Fray-Portero.jpg"_s
                                      << QStringList{};
        QTest::newRow("garage back") << 3 << u"retroceder"_s << 1 << u"uno2.jpg"_s << u"Fray-Portero.jpg"_s
                                     << QStringList{};
        QTest::newRow("garage exit") << 3 << u"usar salida"_s << 5 << u"reja.jpg"_s << QString()
                                     << QStringList{u"Te encuentras con una verja cerrada"_s};
        QTest::newRow("second kitchen yard") << 4 << u"usar puerta"_s << 6 << u"pozo.jpg"_s << u"tonto.jpg"_s
                                             << QStringList{patio};
        QTest::newRow("gate back") << 5 << u"retro"_s << 3 << u"garaje.jpg"_s << QString() << QStringList{};
        QTest::newRow("yard back") << 6 << u"retro"_s << 4 << u"Casa.jpg"_s << QString()
                                   << QStringList{u"Entras de nuevo a la segunda cocina"_s};
        // With both words in the order, the corridor is taken to place 7; "usar puerta" alone from
        // 6 leads to 8.
        QTest::newRow("corridor before door") << 6 << u"usar pasillo puerta"_s << 7 << u"Aseo.jpg"_s
                                              << QString() << QStringList{u"Estás en el aseo"_s};
        QTest::newRow("yard door") << 6 << u"usar puerta"_s << 8 << u"Dentro2.jpg"_s << QString()
                                   << QStringList{u"Estás en el comedor"_s};
        QTest::newRow("washroom back") << 7 << u"retro"_s << 6 << u"pozo.jpg"_s << u"tonto.jpg"_s
                                       << QStringList{u"Vuelves al patio"_s};
        QTest::newRow("dining room back") << 8 << u"retro"_s << 6 << u"pozo.jpg"_s << u"tonto.jpg"_s
                                          << QStringList{patio};
        QTest::newRow("dining room door") << 8 << u"usar puerta"_s << 9 << u"cuarto.jpg"_s << QString()
                                          << QStringList{u"Estás en el dormitorio"_s};
        QTest::newRow("bedroom back") << 9 << u"retro"_s << 8 << u"Dentro2.jpg"_s << QString()
                                      << QStringList{u"Estás en el comedor"_s};
    }

    void grafo()
    {
        QFETCH(int, desde);
        QFETCH(QString, orden);
        QFETCH(int, hasta);
        QFETCH(QString, image3);
        QFETCH(QString, image2);
        QFETCH(QStringList, lineas);

        // image2 is preset so that a walk which hides the character can be told apart from one
        // that clears its picture.
        Partida partida{Lugar(desde)};
        partida.ventana.image2 = u"antes.jpg";
        const QStringList lista = partida.Orden(orden);

        // The whole state must equal a fresh one with only lugar set: a walk changes no other
        // field.
        QCOMPARE(partida.juego.estado, (GameState{.lugar = qint16(hasta)}));
        QCOMPARE(DeJuego(partida.ventana.image3), image3);
        QCOMPARE(partida.ventana.personajeVisible, !image2.isEmpty());
        // A hidden picture keeps whatever it showed.
        QCOMPARE(DeJuego(partida.ventana.image2), image2.isEmpty() ? u"antes.jpg"_s : image2);
        QCOMPARE(lista, lineas);
        // The typed order is cleared after every walk.
        QCOMPARE(DeJuego(partida.ventana.ordenes), QString());
        // A walk no line tells is told a screen reader by the place's name.
        QCOMPARE(DeJuego(partida.ventana.dicho),
            lineas.isEmpty() ? QStringList{DeJuego(partida.juego.NombreLugar())} : QStringList{});
    }

    // The way back from the second kitchen is a short exchange with Fray Supremus.
    void vueltaALaCocina()
    {
        // Starts in SegundaCocina with a second argument. Here "retro" returns to Cocina with the
        // pictures of the "street to kitchen" row.
        Partida partida(SegundaCocina, u"supremusPinchado=1"_s);
        const QStringList lista = partida.Orden(u"retro"_s);

        QCOMPARE(partida.juego.estado.lugar, Cocina);
        QCOMPARE(DeJuego(partida.ventana.image3), u"dentro1.jpg"_s);
        QCOMPARE(DeJuego(partida.ventana.image2), u"supremus.jpg"_s);
        QVERIFY(partida.ventana.personajeVisible);
        // Two lines, Fray Supremus first and Talpín answering.
        QCOMPARE(lista.size(), 2);
        QVERIFY(lista[0].startsWith(u"FRAY SUPREMUS: "_s));
        QVERIFY(lista[1].startsWith(u"TALPÍN: "_s));
    }

    // Each row names a place and an order for which that place has no exit.
    void sinSalida_data()
    {
        QTest::addColumn<int>("lugar");
        QTest::addColumn<QString>("orden");
        QTest::newRow("street has no way back") << 1 << u"RETRO"_s;
        QTest::newRow("washroom has no door") << 7 << u"USAR PUERTA"_s;
        QTest::newRow("gate has no way on") << 5 << u"USAR PUERTA"_s;
    }

    void sinSalida()
    {
        QFETCH(int, lugar);
        QFETCH(QString, orden);
        Partida partida{Lugar(lugar)};
        // Exactly the one fallback line; the place is unchanged and the order box is still
        // cleared.
        QCOMPARE(partida.Orden(orden), QStringList{u"Intenta expresarte de otra manera ..."_s});
        QCOMPARE(partida.juego.estado.lugar, lugar);
        QCOMPARE(DeJuego(partida.ventana.ordenes), QString());
    }
};

// Runs without widgets.
QTEST_GUILESS_MAIN(TestMovimiento)
#include "test_movimiento.moc"

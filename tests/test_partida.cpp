/*
 * Tests the save file: the text TextoPartida writes, what LeerPartida accepts and refuses, and how
 * the game's Guardar, Cargar and Reanudar change the window, the state and the folder. init makes
 * a new temporary folder current before each slot and cleanup restores the old one, so the file
 * "partida" and any leftovers are relative to it. A save is sixteen 16-bit numbers, the first the
 * place. The helpers at the top write, read and list files in the current folder.
 */
#include "partida_prueba.h"

#include "core/partida.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The line Cargar appends below the list when it fails.
const QString noCarga =
    u"No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero."_s;

std::optional<GameState> Leer(std::string_view texto) { return LeerPartida(texto); }
std::optional<GameState> Leer(const QByteArray& texto) { return LeerPartida(texto.toStdString()); }

// Truncates and writes "partida" in the current folder. A failed QVERIFY here returns from this
// helper only, not from the calling slot.
void Escribir(const QByteArray& texto)
{
    QFile fichero(u"partida"_s);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    fichero.write(texto);
}

// A file that cannot be opened reads as empty, so a missing file compares like an empty one.
QByteArray Contenido(const QString& nombre = u"partida"_s)
{
    QFile fichero(nombre);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

void Crear(const QString& nombre, const QByteArray& texto)
{
    QFile fichero(nombre);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    fichero.write(texto);
}

// Hidden files included and sorted, so comparisons do not depend on directory order. Folders are
// excluded, which is why partida.Carpet is checked apart.
QStringList Ficheros()
{
    QStringList ficheros = QDir().entryList(QDir::Files | QDir::Hidden);
    ficheros.sort();
    return ficheros;
}

// Blanks before a save, to make it `tamano` bytes long.
QByteArray Relleno(qint64 tamano, const QByteArray& partida)
{
    // The save must not be longer than `tamano`. For example, tamano 100 and the 31-byte
    // partidaEnLaCocina give 69 blanks.
    return QByteArray(tamano - partida.size(), ' ') + partida;
}

// Place 2, hierro 1 as the third number, numeroPozo 7 as the sixteenth; otrasFormas expects
// exactly this state.
const QByteArray partidaEnLaCocina("2 0 1 0 0 0 0 0 0 0 0 0 0 0 0 7");

} // namespace

class TestPartida : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> carpeta;
    // The current folder before init, put back by cleanup.
    QString antes;

private slots:
    // Each test in a fresh, empty folder.
    void init()
    {
        antes = QDir::currentPath();
        carpeta = std::make_unique<QTemporaryDir>();
        QVERIFY(carpeta->isValid());
        QDir::setCurrent(carpeta->path());
    }

    // The old folder is made current before the temporary one is deleted.
    void cleanup()
    {
        QDir::setCurrent(antes);
        carpeta.reset();
    }

    void bytesDeUnaPartidaNueva()
    {
        // Each number is written as a sign slot (blank, or '-' when negative), its digits, then a
        // blank, and the line ends in \r\n. So 9 gives " 9 ", -1 gives "-1 ", and 32767 as the
        // twelfth number gives " 32767 ".
        QCOMPARE(TextoPartida(GameState{.lugar = 1}),
                 std::string(" 1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n"));
        QCOMPARE(TextoPartida(GameState{.lugar = 9, .astilla = -1, .ingredientes = 32767,
                                        .numeroPozo = -32768}),
                 std::string(" 9 -1  0  0  0  0  0  0  0  0  0  32767  0  0  0 -32768 \r\n"));
    }

    void idaYVuelta()
    {
        GameState estado;
        std::int16_t valor = -3;
        // Gives each field a different value, -3, -2, … in campos order, then sets lugar to 6,
        // since places 0, 10 and -1 are refused.
        for (std::int16_t GameState::*campo : GameState::campos)
            estado.*campo = valor++;
        estado.lugar = 6;
        QCOMPARE(Leer(TextoPartida(estado)), std::optional(estado));
    }

    void otrasFormas_data()
    {
        // Every row encodes partidaEnLaCocina's state. Numbers may be split by blanks, commas or
        // line breaks, and text after the sixteenth number is ignored ("tail, 99 words").
        QTest::addColumn<QByteArray>("texto");
        QTest::newRow("one per line") << QByteArray("2\n0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n7\n");
        QTest::newRow("commas") << QByteArray("2,0,1,0,0,0,0,0,0,0,0,0,0,0,0,7");
        QTest::newRow("commas with blanks") << QByteArray("  2 , 0, 1 ,0,0,0,0,0,0,0,0,0,0,0,0 ,  7\r\n");
        QTest::newRow("leading lines, wide gaps")
            << QByteArray("\r\n\n   2      0 1 0 0 0 0 0 0 0 0 0 0 0 0 7 tail, 99 words");
        QTest::newRow("line break and comma") << QByteArray("2\r\n,0 1 0 0 0 0 0 0 0 0 0 0 0 0 7");
        QTest::newRow("leading zeros") << QByteArray("02 0 001 0 0 0 0 0 0 0 0 0 0 0 0 -0 7");
        // Exactly tamanoMaximoPartida bytes is still read; one byte more is refused by
        // ficherosMalos.
        QTest::newRow("longest file taken") << Relleno(tamanoMaximoPartida, partidaEnLaCocina);
    }

    void otrasFormas()
    {
        QFETCH(QByteArray, texto);
        GameState esperado{.lugar = 2, .hierro = 1, .numeroPozo = 7};
        // The "leading zeros" row has seventeen numbers: "-0" is the sixteenth and reads as 0, and
        // the 7 after it is ignored.
        if (texto.contains("-0 7"))
            esperado.numeroPozo = 0;
        QCOMPARE(Leer(texto), std::optional(esperado));
    }

    void ficherosMalos_data()
    {
        // Rows refused: fewer than sixteen numbers, an empty field between commas, a word among
        // the numbers, fractions, plus signs, values outside -32768..32767, and places 0, 10 and
        // -1.
        QTest::addColumn<QByteArray>("texto");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks only") << QByteArray("  \r\n ");
        QTest::newRow("fifteen numbers") << QByteArray(" 1  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
        QTest::newRow("two commas") << QByteArray("1,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        QTest::newRow("leading comma") << QByteArray(",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        QTest::newRow("word") << QByteArray("1 0 0 hierro 0 0 0 0 0 0 0 0 0 0 0 0");
        QTest::newRow("glued word") << QByteArray("1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0x");
        QTest::newRow("fraction") << QByteArray("1 0 0 0 0 0 0 0 0 0 0 1.5 0 0 0 0");
        QTest::newRow("plus sign") << QByteArray("+1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
        QTest::newRow("lone minus") << QByteArray("1 - 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
        QTest::newRow("too large") << QByteArray("1 0 0 0 0 0 0 0 0 0 0 32768 0 0 0 0");
        QTest::newRow("too small") << QByteArray("1 0 0 0 0 0 0 0 0 0 0 -32769 0 0 0 0");
        QTest::newRow("huge") << QByteArray("1 0 0 0 0 0 0 0 0 0 0 99999999999999999999 0 0 0 0");
        QTest::newRow("place 0") << QByteArray(" 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
        QTest::newRow("place 10") << QByteArray(" 10  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
        QTest::newRow("negative place") << QByteArray("-1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
        // Reading gigabytes of blanks would freeze the game.
        QTest::newRow("one byte too long") << Relleno(tamanoMaximoPartida + 1, partidaEnLaCocina);
    }

    void ficherosMalos()
    {
        QFETCH(QByteArray, texto);
        QCOMPARE(Leer(texto), std::nullopt);

        // Through the button: nothing changes but the failure line below the list.
        Escribir(texto);
        // The game starts at place 1. Setting hierro shows that a failed load resets nothing.
        Partida partida;
        auto& [ventana, fichero, juego] = partida;
        juego.estado.hierro = 1;
        const GameState estado = juego.estado;
        ventana.ordenes = u"mirar pozo";
        QVERIFY(!juego.Cargar());
        QCOMPARE(juego.estado, estado);
        // The one line already in the list plus noCarga.
        QCOMPARE(DeJuego(ventana.lista).size(), 2);
        QCOMPARE(DeJuego(ventana.lista).last(), noCarga);
        QCOMPARE(DeJuego(ventana.ordenes), u"mirar pozo"_s);
        // The pictures stay those of place 1.
        QCOMPARE(DeJuego(ventana.image3), u"uno2.jpg"_s);
        QVERIFY(ventana.image2.empty());
        QVERIFY(ventana.personajeVisible);
    }

    // A save killed halfway leaves its temporary file "partida.XXXXXX";
    // the next save clears it, and nothing else.
    void restosDeGuardadosMatados()
    {
        // These four names, "partida." followed by six letters or digits, are the ones the save
        // deletes.
        Crear(u"partida.AbCdEf"_s, " 1  0 ");
        Crear(u"partida.QwErTy"_s, "");
        Crear(u"partida.XyZwVu"_s, " 3  1  1  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
        Crear(u"partida.Ab12Ef"_s, " 1  0 ");
        // Kept: a different case, a hyphen, a longer or shorter suffix, and partida.copiaA, whose
        // six letters hold 200 blanks.
        const QStringList ajenos = {u"PARTIDA.abcdef"_s, u"partida.abc-ef"_s, u"partida.backup"_s,
                                    u"partida.bak"_s, u"partida.copiaA"_s};
        Crear(ajenos[0], " 1  0 ");
        Crear(ajenos[1], " 1  0 ");
        Crear(ajenos[2], "mis notas");
        Crear(ajenos[3], " 1  0 ");
        Crear(ajenos[4], QByteArray(200, ' '));
        QVERIFY(QDir().mkdir(u"partida.Carpet"_s));

        Partida partida;
        auto& [ventana, fichero, juego] = partida;
        juego.Guardar();
        QCOMPARE(DeJuego(ventana.lista).last(), u"Partida guardada"_s);
        QStringList quedan = ajenos;
        quedan << u"partida"_s;
        quedan.sort();
        QCOMPARE(Ficheros(), quedan);
        QVERIFY(QFileInfo(u"partida.Carpet"_s).isDir());
    }

    // Another game holds the folder: the file may be its save in progress.
    void restoDeOtraPartidaEnCurso()
    {
        // Holds an exclusive flock on the current folder through this test's own descriptor.
        const int carpeta = open(".", O_RDONLY | O_DIRECTORY);
        QVERIFY(carpeta >= 0);
        QCOMPARE(flock(carpeta, LOCK_EX), 0);
        Crear(u"partida.MnOpQr"_s, " 1  0 ");

        Partida partida;
        auto& [ventana, fichero, juego] = partida;
        juego.Guardar();
        // While the lock was held, the save still wrote "partida" but left partida.MnOpQr. The
        // lock is released before the second save, which then removes it.
        close(carpeta);
        QCOMPARE(DeJuego(ventana.lista).last(), u"Partida guardada"_s);
        QCOMPARE(Ficheros(), (QStringList{u"partida"_s, u"partida.MnOpQr"_s}));

        juego.Guardar();
        QCOMPARE(Ficheros(), QStringList{u"partida"_s});
    }

    void sinFichero()
    {
        // Each failed Cargar adds noCarga after the list's first line, and the state stays at
        // place 1.
        Partida partida;
        auto& [ventana, fichero, juego] = partida;
        QVERIFY(!juego.Cargar());
        QVERIFY(!juego.Cargar());
        QCOMPARE(DeJuego(ventana.lista).size(), 3);
        QCOMPARE(DeJuego(ventana.lista)[1], noCarga);
        QCOMPARE(DeJuego(ventana.lista)[2], noCarga);
        QCOMPARE(juego.estado, (GameState{.lugar = 1}));
    }

    void guardarYCargar()
    {
        Partida partida;
        auto& [ventana, fichero, juego] = partida;
        // Patio is place 6: astilla and hierro are numbers 2 and 3, manzana number 14, as the
        // file's text below shows.
        juego.estado = GameState{.lugar = Patio, .astilla = 1, .hierro = 1, .manzana = 2};
        QVERIFY(juego.Guardar());
        QVERIFY(juego.Guardar());
        // mid(1) skips the line the list held before the saves.
        QCOMPARE(DeJuego(ventana.lista).mid(1), (QStringList{u"Partida guardada"_s, u"Partida guardada"_s}));
        QCOMPARE(Contenido(), " 6  1  1  0  0  0  0  0  0  0  0  0  0  2  0  0 \r\n");

        ventana.ordenes = u"usar pasillo";
        // Walking to Aseo hides the character, so the load below must restore the pictures and
        // show it again.
        juego.Pulsar(Mando::Intro);
        QCOMPARE(juego.estado.lugar, Aseo);
        QVERIFY(!ventana.personajeVisible);

        // A half-typed order, which the load must clear along with the list.
        ventana.ordenes = u"a medias";
        QVERIFY(juego.Cargar());
        QCOMPARE(juego.estado, (GameState{.lugar = Patio, .astilla = 1, .hierro = 1, .manzana = 2}));
        QCOMPARE(DeJuego(ventana.image3), u"pozo.jpg"_s);
        QCOMPARE(DeJuego(ventana.image2), u"tonto.jpg"_s);
        QVERIFY(ventana.personajeVisible);
        QVERIFY(ventana.lista.empty());
        QVERIFY(ventana.ordenes.empty());
        // Only the pictures show it: a screen reader is told, and where.
        QCOMPARE(DeJuego(ventana.dicho), (QStringList{DeJuego(ElMonjeTalpin().textos.cargada), u"Patio"_s}));
    }

    // A game its host kept comes back as a load brings it, but silently;
    // or not at all.
    void reanudar()
    {
        Escribir(partidaEnLaCocina);
        // `cargada` loads the same text through Cargar, as the reference Reanudar must match.
        Partida cargada(GameState{});
        QVERIFY(cargada.juego.Cargar());

        Partida partida(GameState{});
        auto& [ventana, fichero, juego] = partida;
        ventana.lista = {u"lo de antes"};
        // A save of two numbers with place 10, and a valid one with 'x' glued to its last number.
        // Each must leave the state and the empty background untouched.
        for (const QByteArray& malo : {QByteArray(" 10  0 "), partidaEnLaCocina + 'x'}) {
            QVERIFY(!juego.Reanudar(malo.toStdString()));
            QCOMPARE(juego.estado, GameState{});
            QVERIFY(ventana.image3.empty());
        }
        // Same state and pictures as Cargar gives, but the list keeps its earlier line.
        QVERIFY(juego.Reanudar(partidaEnLaCocina.toStdString()));
        QCOMPARE(juego.estado, cargada.juego.estado);
        QCOMPARE(DeJuego(ventana.image3), DeJuego(cargada.ventana.image3));
        QCOMPARE(DeJuego(ventana.image2), DeJuego(cargada.ventana.image2));
        QVERIFY(ventana.personajeVisible);
        QCOMPARE(DeJuego(ventana.lista), QStringList{u"lo de antes"_s});
    }

    void cargarUnLugarSinPersonaje()
    {
        // Place 3 is Garaje, where the character is hidden.
        Escribir(" 3  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
        Partida partida;
        auto& [ventana, fichero, juego] = partida;
        juego.Cargar();
        QCOMPARE(juego.estado.lugar, Garaje);
        QCOMPARE(DeJuego(ventana.image3), u"garaje.jpg"_s);
        QVERIFY(!ventana.personajeVisible);
    }

    // Progress fields with unusual values load as they are.
    void valoresRaros()
    {
        // Only the int16 range is enforced on these fields: -4, 7 and 5 load unchanged.
        Escribir("8 -4 7 0 0 0 0 0 0 0 0 5 0 0 0 0");
        Partida partida;
        partida.juego.Cargar();
        QCOMPARE(partida.juego.estado, (GameState{.lugar = 8, .astilla = -4, .hierro = 7, .ingredientes = 5}));
    }

    // A save that cannot be written leaves the old file as it was.
    void guardarFalla()
    {
        Escribir("viejo");
        Partida partida;
        auto& [ventana, fichero, juego] = partida;

        // Writes past 8 bytes now fail; with SIGXFSZ ignored they return an error instead of
        // ending the process. The 50-byte save cannot fit.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        const rlimit antes = limite;
        limite.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &limite);
        const bool guardada = juego.Guardar();
        // The limit is restored before any QVERIFY, so a failing check cannot return with it still
        // set.
        setrlimit(RLIMIT_FSIZE, &antes);
        QVERIFY(!guardada);

        QCOMPARE(DeJuego(ventana.lista).last(), u"No se ha podido guardar la partida."_s);
        // The old text survives, and no temporary file is left behind.
        QCOMPARE(Contenido(), "viejo");
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{u"partida"_s});

        // With the limit restored, the same save succeeds and replaces "viejo".
        juego.Guardar();
        QCOMPARE(DeJuego(ventana.lista).last(), u"Partida guardada"_s);
        QCOMPARE(Contenido(), " 1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
    }
};

// Runs without widgets.
QTEST_GUILESS_MAIN(TestPartida)
#include "test_partida.moc"

/*
 * Runs the text front end through Jugar, which feeds typed lines to the game and returns its exit
 * status, printed text and error text as Salida's estado, texto and errores. Each slot plays a
 * fresh game. Some are given a temporary folder that holds a saved game named "partida" or
 * pictures under graficos, a setup function, or an environment. Each answer is followed by a blank
 * line, so the tests either compare the whole output or split it into blocks at "\n\n".
 */
#include "jugar_texto.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first line printed at start. A failed :cargar prints it again before noCarga, as
// partidaQueNoEsFichero expects.
const QString inicio = u"Estás en la casa de Fray Supremus, también te acompaña Fray Cabronus."_s;
const QString noCarga =
    u"No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero."_s;

// The start of a JPEG file that declares the size, and nothing more.
QByteArray CabeceraJpeg(int ancho, int alto)
{
    QByteArray bytes("\xff\xd8\xff\xc0\x00\x11\x08", 7);
    // Height first, then width, each as two big-endian bytes; 2561 becomes 0x0A then 0x01.
    for (int lado : {alto, ancho})
        bytes.append(char(lado >> 8)).append(char(lado & 0xff));
    return bytes + QByteArray("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9", 12);
}

// A failing QVERIFY here only returns from Crear, so the calling slot goes on but is marked
// failed.
void Crear(const QString& ruta, const QByteArray& contenido)
{
    QFile fichero(ruta);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
}

} // namespace

class TestTexto : public QObject {
    Q_OBJECT

private slots:
    void estadoInicial()
    {
        const Salida salida = Jugar(":estado\n:lugar\n");
        QCOMPARE(salida.estado, 0);
        // :estado prints sixteen numbers, the first being the place (1 at start), then both
        // pictures and the orders field; :lugar then prints the description.
        QCOMPARE(salida.texto,
                 inicio + u"\n\n"
                          " 1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \n"
                 "Image3: uno2.jpg\n"
                 "Image2: (inicial)\n"
                 "ordenes: \n"
                 "\n"
                 "Estoy en la casa de Fray Supremus. La ventana está cubierta por barrotes, el garaje está completamente cerrado,\n"
                 "y la puerta está cubierta por una persiana, increible.\n"
                 "\n"_s);
    }

    void escribirYPulsar()
    {
        // Typed text keeps its trailing blanks; the character click inserts
        // at the caret, which a verb picture leaves at the start.
        const Salida salida = Jugar(":escribir mirar  \n:estado\n:hablar\n:escribir Fray  \n:estado\n"
                                    "usar puerta\n:estado\n");
        const QStringList bloques = salida.texto.split(u"\n\n"_s);
        // The nine blocks come from seven inputs plus the start text; bloques[1] is the start text
        // again.
        QCOMPARE(bloques.size(), 9);
        QCOMPARE(bloques[0], inicio);
        QCOMPARE(bloques[1], inicio);
        QVERIFY(bloques[2].endsWith(u"ordenes: mirar  "_s));
        // ":hablar" leaves "Hablar " with the caret at 0, so "Fray  " lands in front: "Fray
        // Hablar ".
        QVERIFY(bloques[5].endsWith(u"ordenes: Fray  Hablar "_s));
        // The typed order enters the house, which shows Supremus and clears the orders field.
        QVERIFY(bloques[7].contains(u"Image2: supremus.jpg"_s));
        QVERIFY(bloques[7].endsWith(u"ordenes: "_s));
    }

    void personajeOculto()
    {
        QTemporaryDir carpeta;
        QFile partida(carpeta.filePath(u"partida"_s));
        QVERIFY(partida.open(QIODevice::WriteOnly));
        // Place 7, with a CRLF line end that loading has to accept.
        partida.write(" 7  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n");
        partida.close();
        const Salida salida = Jugar(":cargar\n:personaje\n:estado\n", carpeta.path());
        QVERIFY(salida.texto.endsWith(u"Image3: Aseo.jpg\nImage2: oculta\nordenes: \n\n"_s));
    }

    void entradaRara()
    {
        const Salida salida = Jugar("\xff\xfe mirar\r\n:volar\n\r\n:esc\nmirar pozo\n");
        // Bad bytes and a lone CR are orders like any other; an unknown
        // command only shows the list again; Esc ends before the last line.
        QCOMPARE(salida.estado, 0);
        // The unknown command is reported on the error stream, not in the text, which holds only
        // the three answers and the farewell.
        QVERIFY(salida.errores.contains(u":volar"_s));
        const QString entendido = u"Intenta expresarte de otra manera ...\n\n"_s;
        // "mirar pozo" gets no answer because the farewell is the last thing printed.
        QCOMPARE(salida.texto,
                 inicio + u"\n\n"_s + entendido + entendido + entendido + u"¡Gracias por jugar!, y vuelva pronto\n\n"_s);
    }

    // In another language the help and an unknown command's message name the
    // commands as the terminal takes them there, not by their Spanish names.
    void comandosEnOtroIdioma()
    {
        // Captures the name of each word that starts with a colon at the start of a line or after
        // a blank.
        static const QRegularExpression comando(u"(?:^|\\s):(\\w+)"_s);
        // The help's, then the one the message names after the unknown one.
        const auto nombrados = [](const QStringList& idioma) {
            const Salida salida = Jugar(":ayuda\n:volar\n", QDir::currentPath(), {}, idioma);
            QStringList nombres;
            for (const QString& texto : {salida.texto, salida.errores})
                for (const QRegularExpressionMatch& nombre : comando.globalMatch(texto))
                    nombres << nombre.captured(1);
            // Drops the typed unknown name so that only names the game printed remain.
            nombres.removeAll(u"volar"_s);
            return nombres;
        };
        // LANGUAGE picks the English catalog while LANG stays a Spanish UTF-8 locale.
        const QStringList ingles{u"LANGUAGE=en"_s, u"LANG=es_ES.UTF-8"_s};
        const QStringList nombres = nombrados(ingles), espanoles = nombrados({});
        QCOMPARE(nombres.size(), espanoles.size());
        // The first and last names must differ from the Spanish ones, which shows that both the
        // help and the message were translated.
        QVERIFY(nombres.first() != espanoles.first());
        QVERIFY(nombres.last() != espanoles.last());
        // Each English name typed alone must be taken, which leaves the error text empty.
        for (const QString& nombre : nombres)
            QVERIFY2(Jugar((u':' + nombre + u'\n').toUtf8(), QDir::currentPath(), {}, ingles).errores.isEmpty(),
                     qPrintable(nombre));
    }

    void ayuda()
    {
        // Besides the commands, how to give orders.
        const Salida salida = Jugar(":ayuda\n");
        for (const char* palabra : {"HABLAR", "MIRAR", "USAR", "MENTIR", "COGER", "RETRO"})
            QVERIFY2(salida.texto.contains(QLatin1StringView(palabra)), palabra);
        QVERIFY(salida.texto.contains(u":personaje"_s));
    }

    void finDeLaEntrada()
    {
        QTemporaryDir carpeta;
        // With an empty folder there are no pictures and no saved game, and the input ends without
        // :esc.
        const Salida salida = Jugar("usar puerta\n", carpeta.path());
        QCOMPARE(salida.estado, 0);
        QVERIFY(salida.texto.endsWith(u"Estás dentro de la casa, y ves a Fray Supremus.\n\n"_s));
        // Missing pictures are only warned about.
        QVERIFY(salida.errores.contains(u"dentro1.jpg"_s));
        // Reaching the end of input writes no saved game.
        QVERIFY(!QFile::exists(carpeta.filePath(u"partida"_s)));
    }

    // Only a regular file is a saved game: the rest fail at once, never wait.
    void partidaQueNoEsFichero_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("FIFO") << u"fifo"_s;
        QTest::newRow("folder") << u"carpeta"_s;
        QTest::newRow("device") << u"dispositivo"_s;
    }

    void partidaQueNoEsFichero()
    {
        QFETCH(QString, tipo);
        QTemporaryDir carpeta;
        const QString partida = carpeta.filePath(u"partida"_s);
        if (tipo == u"fifo"_s)
            QCOMPARE(mkfifo(QFile::encodeName(partida).constData(), 0600), 0);
        else if (tipo == u"carpeta"_s)
            QVERIFY(QDir().mkdir(partida));
        else
            QVERIFY(QFile::link(u"/dev/zero"_s, partida));
        const Salida salida = Jugar(":cargar\n:estado\n", carpeta.path());
        QCOMPARE(salida.estado, 0);
        // The state after the failed load is still place 1.
        QVERIFY(salida.texto.startsWith(inicio + u"\n\n"_s + inicio + u'\n' + noCarga + u"\n\n 1  0 "_s));
    }

    // Under a file-size limit the save fails and says so; the game goes on.
    void guardarConLimiteDeTamano()
    {
        QTemporaryDir carpeta;
        Crear(carpeta.filePath(u"partida"_s), "viejo");
        const Salida salida = Jugar("usar puerta\n:guardar\nretro\n", carpeta.path(), [] {
            // A zero soft and hard limit makes any write to a file fail.
            const rlimit nada{0, 0};
            setrlimit(RLIMIT_FSIZE, &nada);
        });
        QCOMPARE(salida.estado, 0);
        // The failure message is followed by the output of "retro", and the game keeps running.
        QVERIFY(salida.texto.endsWith(u"No se ha podido guardar la partida.\n\n\n"_s));
        QFile partida(carpeta.filePath(u"partida"_s));
        QVERIFY(partida.open(QIODevice::ReadOnly));
        // The old save must survive untouched.
        QCOMPARE(partida.readAll(), "viejo");
        // No leftover file, hidden or not, may remain beside it.
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"partida"_s});
    }

    // A picture that declares a size far beyond any the game shows is
    // reported like a missing one.
    void imagenDesmesurada_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("aviso");
        // 2560 wide and 3000 tall is the largest size taken; one more pixel either way is warned
        // about.
        QTest::newRow("5500 x 5500") << QSize(5500, 5500) << true;
        QTest::newRow("largest taken") << QSize(2560, 3000) << false;
        QTest::newRow("too wide") << QSize(2561, 10) << true;
        QTest::newRow("too tall") << QSize(10, 3001) << true;
    }

    void imagenDesmesurada()
    {
        QFETCH(QSize, tamano);
        QFETCH(bool, aviso);
        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir(u"graficos"_s));
        // uno2.jpg is the start picture, so it is loaded even with empty input.
        Crear(carpeta.filePath(u"graficos/uno2.jpg"_s), CabeceraJpeg(tamano.width(), tamano.height()));
        const Salida salida = Jugar("", carpeta.path());
        QCOMPARE(salida.errores.contains(u"graficos/uno2.jpg"_s), aviso);
    }

    void guardarYCargar()
    {
        QTemporaryDir carpeta;
        const Salida salida = Jugar("usar puerta\n:guardar\nretro\n:cargar\n:estado\n", carpeta.path());
        QVERIFY(salida.texto.contains(u"Partida guardada\n"_s));
        // Loading after "retro" brings back place 2 and the pictures from inside the house.
        QVERIFY(salida.texto.endsWith(u"\n\n 2  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \n"
                                      "Image3: dentro1.jpg\nImage2: supremus.jpg\nordenes: \n\n"_s));
    }
};

QTEST_GUILESS_MAIN(TestTexto)
#include "test_texto.moc"

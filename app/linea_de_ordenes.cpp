/*
 * Starts both programs the same way through Qt: it picks the catalog for the process's language
 * and reads the command line. CatalogoDelPrograma registers catalog folders found relative to the
 * executable, lets ElegirCatalogo choose one, and reports unreadable catalog files on standard
 * error. Its catalog then feeds LeerLineaDeOrdenes, which translates every option, error and help
 * line with it. The help is built here instead of by Qt, so it speaks the catalog's language. Only
 * when the program is to go on does the reader register the pictures folder and, with -d, the save
 * folder.
 */
#include "app/linea_de_ordenes.h"

#include "plataforma/catalogos.h"
#include "plataforma/fichero_partida.h"
#include "plataforma/graficos.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <iostream>

using namespace Qt::Literals::StringLiterals;

namespace {

// The status of a wrong command line, as most command-line tools use.
constexpr int malUso = 2;

// A text of the game in the catalog's language, for Qt.
QString Traducido(const Catalogo& catalogo, std::u16string_view texto)
{
    const std::u16string_view traducido = catalogo.Traducir(texto);
    // Traducir returns a view, either into the catalog or of the argument itself, so it is turned
    // into a QString here for Qt to keep.
    return QString::fromUtf16(traducido.data(), qsizetype(traducido.size()));
}

// A folder named relative to the program, so that a moved or DESTDIR install finds it too.
std::string JuntoAlPrograma(const char* relativa)
{
    // applicationDirPath needs the QCoreApplication to exist already. cleanPath folds any "." or
    // ".." in the joined path, and encodeName gives the file system's 8-bit form for the
    // std::string APIs.
    return QFile::encodeName(QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(relativa)))
        .toStdString();
}

// An option as typed: "-h", "--help".
QString ConGuiones(const QString& nombre)
{
    return (nombre.size() == 1 ? u"-"_s : u"--"_s) + nombre;
}

// Qt's own help is in English; the game speaks the catalog's language.
QString Ayuda(const Catalogo& catalogo, const QString& descripcion, const QList<QCommandLineOption>& opciones)
{
    QStringList nombres;
    // The widest name column sets the padding. "-d, --datos-de-usuario" is 22 characters, so every
    // name is padded to 24 and the descriptions line up.
    qsizetype ancho = 0;
    for (const QCommandLineOption& opcion : opciones) {
        QStringList guiones;
        for (const QString& nombre : opcion.names())
            guiones += ConGuiones(nombre);
        nombres += guiones.join(u", "_s);
        ancho = qMax(ancho, nombres.last().size());
    }
    // xgettext:qt-format
    QString texto = Traducido(catalogo, Texto(u"Uso: %1 [opciones]")).arg(QCoreApplication::applicationName())
                    + u'\n' + descripcion + u"\n\n"_s + Traducido(catalogo, Texto(u"Opciones:")) + u'\n';
    // nombres was filled in the same order as opciones, so one index serves both.
    for (qsizetype i = 0; i < opciones.size(); ++i)
        texto += u"  "_s + nombres[i].leftJustified(ancho + 2) + opciones[i].description() + u'\n';
    return texto;
}

// What is wrong with the command line; empty when nothing is.
QString Error(const Catalogo& catalogo, const QCommandLineParser& lector, bool leida)
{
    // Checked before parse's result because parse also fails on an unknown option; this gives a
    // translated message instead of Qt's own text. Only the first unknown option is named.
    if (!lector.unknownOptionNames().isEmpty()) {
        // xgettext:qt-format
        const QString error = Traducido(catalogo, Texto(u"Opción desconocida «%1»."));
        return error.arg(ConGuiones(lector.unknownOptionNames().first()));
    }
    if (!leida)
        return lector.errorText();
    // None of the options takes a value and the programs accept no operands, so any positional
    // argument is an error.
    if (!lector.positionalArguments().isEmpty()) {
        // xgettext:qt-format
        const QString error = Traducido(catalogo, Texto(u"Sobra el argumento «%1»."));
        return error.arg(lector.positionalArguments().first());
    }
    return {};
}

} // namespace

CatalogoElegido CatalogoDelPrograma()
{
    // The build's folder is added before the installed one, matching the search order the header
    // promises.
    AnadirCarpetaCatalogos(JuntoAlPrograma(TALPIN_CATALOGOS_CONSTRUIDOS));
    AnadirCarpetaCatalogos(JuntoAlPrograma(TALPIN_CATALOGOS_INSTALADOS));
    CatalogoElegido elegido = ElegirCatalogo(EntornoDeIdioma::DelProceso());
    for (const std::string& ruta : elegido.ilegibles) {
        // xgettext:qt-format
        const QString aviso = Traducido(elegido.catalogo, Texto(u"no se puede leer el catálogo %1"));
        std::cerr << QCoreApplication::applicationName().toStdString() << ": "
                  << aviso.arg(QFile::decodeName(ruta.c_str())).toStdString() << '\n';
    }
    // Cleared once reported, so the returned value carries no paths left to tell.
    elegido.ilegibles.clear();
    return elegido;
}

std::optional<int> LeerLineaDeOrdenes(const Catalogo& catalogo, std::u16string_view descripcionTraducida)
{
    // The description arrives translated, and possibly already filled in, so it is not passed
    // through the catalog again.
    const auto descripcion = QString::fromUtf16(descripcionTraducida.data(), qsizetype(descripcionTraducida.size()));
    const QCommandLineOption ayuda({u"h"_s, u"help"_s}, Traducido(catalogo, Texto(u"Muestra esta ayuda y termina.")));
    const QCommandLineOption version({u"v"_s, u"version"_s}, Traducido(catalogo, Texto(u"Muestra la versión y termina.")));
    const QCommandLineOption datos({u"d"_s, u"datos-de-usuario"_s},
                                   Traducido(catalogo, Texto(u"Guarda la partida en la carpeta de datos del usuario.")));
    // One list feeds both the parser and the help, so the help rows keep this order.
    const QList<QCommandLineOption> opciones{ayuda, version, datos};

    QCommandLineParser lector;
    lector.addOptions(opciones);
    // parse, unlike process, neither prints nor exits, so errors, --help and --version stay under
    // this function's control.
    const bool leida = lector.parse(QCoreApplication::arguments());
    const QString error = Error(catalogo, lector, leida);
    // Errors are checked first, so "-h --bogus" gives status 2 on standard error instead of the
    // help with 0.
    if (!error.isEmpty()) {
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << error.toStdString() << "\n\n"
                  << Ayuda(catalogo, descripcion, opciones).toStdString();
        return malUso;
    }
    if (lector.isSet(ayuda)) {
        std::cout << Ayuda(catalogo, descripcion, opciones).toStdString();
        return 0;
    }
    if (lector.isSet(version)) {
        std::cout << QCoreApplication::applicationName().toStdString() << ' ' << TALPIN_VERSION << '\n';
        return 0;
    }

    // Reached only when the program goes on, so --help, --version and a wrong argument touch no
    // game folder.
    AnadirCarpetaGraficos(JuntoAlPrograma(TALPIN_GRAFICOS_INSTALADOS));
    // Without -d the save folder is left as it was.
    if (lector.isSet(datos))
        PonerCarpetaPartida(
            QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/talpin"_s)
                .toStdString());
    // No status means the caller should go on and start the game.
    return std::nullopt;
}

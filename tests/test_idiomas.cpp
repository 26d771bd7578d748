// The language the environment asks for, and the reader of the compiled
// catalogs: the English one built from po/en.po, and every way of breaking it.
#include "core/catalogo.h"
#include "plataforma/idioma.h"
#include "world/frases.h"
#include "world/historia.h"

#include <QFile>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Cambio = std::function<void(QByteArray&)>;

std::uint32_t Numero(const QByteArray& bytes, qsizetype en)
{
    std::uint32_t valor = 0;
    for (int i = 3; i >= 0; --i)
        valor = valor << 8 | std::uint8_t(bytes[en + i]);
    return valor;
}

void Poner(QByteArray& bytes, qsizetype en, std::uint32_t valor)
{
    for (int i = 0; i < 4; ++i)
        bytes[en + i] = char(valor >> (8 * i));
}

// Where the catalog's tables are, as msgfmt writes them on this machine.
constexpr qsizetype cuantos = 8, originales = 12, traducidos = 16;

std::optional<Catalogo> Leer(const QByteArray& bytes) { return LeerCatalogo(bytes.toStdString()); }

} // namespace

class TestIdiomas : public QObject {
    Q_OBJECT

    QByteArray ingles;

private slots:
    void initTestCase()
    {
        QFile fichero(QStringLiteral(CATALOGO_INGLES));
        QVERIFY2(fichero.open(QIODevice::ReadOnly), CATALOGO_INGLES);
        ingles = fichero.readAll();
    }

    void pedidos_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("pedidos");
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
        QTest::newRow("locale") << "" << "" << "" << "en_GB.UTF-8" << "en_GB.UTF-8 en_GB en";
        QTest::newRow("LANGUAGE first") << "en" << "" << "" << "es_ES.UTF-8" << "en";
        QTest::newRow("LANGUAGE's list") << "fr::en_GB" << "" << "" << "de_DE" << "fr en_GB en";
        QTest::newRow("C ignores LANGUAGE") << "en" << "" << "" << "C" << "";
        QTest::newRow("so does POSIX") << "en" << "" << "POSIX" << "en_GB" << "";
        QTest::newRow("C.UTF-8 does not") << "en" << "" << "" << "C.UTF-8" << "en";
        QTest::newRow("LC_ALL before all") << "" << "pt_BR.UTF-8" << "fr_FR" << "en_GB" << "pt_BR.UTF-8 pt_BR pt";
        QTest::newRow("an empty one is unset") << "" << "" << "fr_FR" << "en_GB" << "fr_FR fr";
        QTest::newRow("C in the list") << "fr:C:en" << "" << "" << "en_GB" << "fr";
        QTest::newRow("Spanish asked") << "es:en" << "" << "" << "en_GB" << "";
        QTest::newRow("Spanish of a country") << "es_MX:en" << "" << "" << "en_GB" << "es_MX";
        QTest::newRow("modifier") << "sr_RS@latin" << "" << "" << "en_GB" << "sr_RS@latin sr@latin sr_RS sr";
    }

    void pedidos()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, pedidos);
        const std::string variables[] = {language.toStdString(), lcAll.toStdString(), lcMessages.toStdString(),
                                         lang.toStdString()};
        QStringList obtenidos;
        for (const std::string& idioma : IdiomasPedidos({variables[0], variables[1], variables[2], variables[3]}))
            obtenidos << QString::fromStdString(idioma);
        QCOMPARE(obtenidos.join(u' '), pedidos);
    }

    void ingles_leido()
    {
        const std::optional<Catalogo> catalogo = Leer(ingles);
        QVERIFY(catalogo);
        const std::u16string_view respuesta = ElMonjeTalpin().textos.noEntendido;
        QVERIFY(catalogo->Traducir(respuesta) != respuesta);
        const std::u16string_view orden = TablaFrases.front().frase;
        QVERIFY(catalogo->Traducir(contextoOrden, orden) != orden);
        QVERIFY(catalogo->Traducir(orden) == orden); // an order is looked up in its context only
    }

    void roto_data()
    {
        QTest::addColumn<Cambio>("cambio");
        const auto cadena = [](const QByteArray& bytes, qsizetype tabla, std::uint32_t i) {
            return qsizetype(Numero(bytes, Numero(bytes, tabla) + 8 * i + 4));
        };
        QTest::newRow("empty") << Cambio([](QByteArray& b) { b.clear(); });
        QTest::newRow("a byte short") << Cambio([](QByteArray& b) { b.chop(1); });
        QTest::newRow("half") << Cambio([](QByteArray& b) { b.truncate(b.size() / 2); });
        QTest::newRow("no magic") << Cambio([](QByteArray& b) { b[0] = 'x'; });
        QTest::newRow("revision 2") << Cambio([](QByteArray& b) { Poner(b, 4, 2 << 16); });
        QTest::newRow("too many") << Cambio([](QByteArray& b) { Poner(b, cuantos, 0xFFFFFFFF); });
        QTest::newRow("table past the end") << Cambio([](QByteArray& b) { Poner(b, traducidos, b.size() - 8); });
        QTest::newRow("string past the end") << Cambio([&](QByteArray& b) {
            Poner(b, Numero(b, originales) + 4, std::uint32_t(b.size()));
        });
        QTest::newRow("string unended") << Cambio([&](QByteArray& b) {
            const qsizetype inicio = cadena(b, originales, 1);
            b[inicio + Numero(b, Numero(b, originales) + 8)] = 'x';
        });
        QTest::newRow("no UTF-8") << Cambio([&](QByteArray& b) { b[cadena(b, traducidos, 1)] = char(0xFF); });
        QTest::newRow("another charset") << Cambio([](QByteArray& b) { b.replace("charset=UTF-8", "charset=ASCII"); });
        QTest::newRow("a msgid twice") << Cambio([&](QByteArray& b) {
            const qsizetype tabla = Numero(b, originales);
            Poner(b, tabla + 16, Numero(b, tabla + 8));
            Poner(b, tabla + 20, Numero(b, tabla + 12));
        });
        QTest::newRow("too large") << Cambio([](QByteArray& b) { b.resize(qsizetype(tamanoMaximoCatalogo) + 1); });
    }

    void roto()
    {
        QFETCH(Cambio, cambio);
        QByteArray bytes = ingles;
        cambio(bytes);
        QVERIFY(bytes != ingles);
        QVERIFY(!Leer(bytes));
    }

    // msgfmt writes its machine's byte order: the other one reads alike.
    void al_reves()
    {
        QByteArray bytes = ingles;
        const std::uint32_t n = Numero(bytes, cuantos);
        const auto darVuelta = [&](qsizetype en) { std::reverse(bytes.begin() + en, bytes.begin() + en + 4); };
        for (const qsizetype tabla : {Numero(bytes, originales), Numero(bytes, traducidos)})
            for (qsizetype palabra = 0; palabra < 2 * qsizetype(n); ++palabra)
                darVuelta(tabla + 4 * palabra);
        for (qsizetype palabra = 0; palabra < 7; ++palabra)
            darVuelta(4 * palabra);
        const std::optional<Catalogo> catalogo = Leer(bytes);
        QVERIFY(catalogo);
        const std::u16string_view respuesta = ElMonjeTalpin().textos.noEntendido;
        QCOMPARE(catalogo->Traducir(respuesta), Leer(ingles)->Traducir(respuesta));
    }
};

QTEST_GUILESS_MAIN(TestIdiomas)
#include "test_idiomas.moc"

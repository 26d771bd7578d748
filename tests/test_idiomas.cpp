// The language the environment asks for; the catalog reader on the English catalog and every way of breaking it.
#include "core/catalogo.h"
#include "plataforma/idioma.h"
#include "world/frases.h"
#include "world/historia.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Cambio = std::function<void(QByteArray&)>;

// Reads the 32-bit word at byte offset `en` as little-endian, so every offset taken from `ingles`
// below assumes the catalog's words are little-endian. The caller must keep `en` + 4 within the
// array.
quint32 Numero(const QByteArray& bytes, qsizetype en) { return qFromLittleEndian<quint32>(bytes.constData() + en); }
// Overwrites the four bytes at `en` with `valor` in little-endian order. This is how the broken
// catalogs below patch header words and table entries.
void Poner(QByteArray& bytes, qsizetype en, quint32 valor) { qToLittleEndian(valor, bytes.data() + en); }

// Where the catalog's tables are, as msgfmt writes them on this machine.
constexpr qsizetype cuantos = 8, originales = 12, traducidos = 16;

// QByteArray::toStdString keeps the whole size, zero bytes included, so LeerCatalogo sees the
// catalog's string terminators.
std::optional<Catalogo> Leer(const QByteArray& bytes) { return LeerCatalogo(bytes.toStdString()); }

} // namespace

// Checks four things: which catalog names IdiomasPedidos derives from the environment, that
// LeerCatalogo reads the English catalog in either byte order, that it refuses each damaged copy
// in roto_data, and how ConDatos fills a message's placeholders.
class TestIdiomas : public QObject {
    Q_OBJECT

    QByteArray ingles;

private slots:
    // Runs once before every slot. A catalog that cannot be opened fails the run with its path as
    // the message. `ingles` is only copied afterwards, never changed.
    void initTestCase()
    {
        QFile fichero(QStringLiteral(CATALOGO_INGLES));
        QVERIFY2(fichero.open(QIODevice::ReadOnly), CATALOGO_INGLES);
        ingles = fichero.readAll();
    }

    // Each row gives four environment values and the expected names joined by blanks; empty means
    // nothing is looked for. For example, "en_GB.UTF-8" gives itself, then "en_GB", then "en".
    // With "es:en" nothing is sought, so a bare "es" also stops the "en" after it, while "es_MX"
    // is sought.
    void pedidos_data()
    {
        // LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the catalogs looked for.
        QTest::addColumn<QStringList>("entorno");
        QTest::addColumn<QString>("pedidos");
        QTest::newRow("locale") << QStringList{"", "", "", "en_GB.UTF-8"} << "en_GB.UTF-8 en_GB en";
        QTest::newRow("LANGUAGE first") << QStringList{"en", "", "", "es_ES.UTF-8"} << "en";
        QTest::newRow("C ignores LANGUAGE") << QStringList{"en", "", "", "C"} << "";
        QTest::newRow("so does POSIX") << QStringList{"en", "", "POSIX", "en_GB"} << "";
        QTest::newRow("C.UTF-8 does not") << QStringList{"en", "", "", "C.UTF-8"} << "en";
        QTest::newRow("LC_ALL first, empty unset") << QStringList{"", "pt_BR.UTF-8", "", "en_GB"} << "pt_BR.UTF-8 pt_BR pt";
        QTest::newRow("no path") << QStringList{"../en:fr", "", "", "en_GB"} << "fr";
        QTest::newRow("C in the list") << QStringList{"fr:C:en", "", "", "en_GB"} << "fr";
        QTest::newRow("Spanish asked") << QStringList{"es:en", "", "", "en_GB"} << "";
        QTest::newRow("Spanish of a country") << QStringList{"es_MX:en", "", "", "en_GB"} << "es_MX";
        QTest::newRow("modifier") << QStringList{"sr_RS@latin", "", "", "en_GB"} << "sr_RS@latin sr@latin sr_RS sr";
    }

    // The row's list must have four entries, since each is indexed without a check.
    void pedidos()
    {
        QFETCH(QStringList, entorno);
        QFETCH(QString, pedidos);
        std::array<std::string, 4> v;
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = entorno[qsizetype(i)].toStdString();
        QStringList obtenidos;
        for (const std::string& idioma : IdiomasPedidos({v[0], v[1], v[2], v[3]}))
            obtenidos << QString::fromStdString(idioma);
        QCOMPARE(obtenidos.join(u' '), pedidos);
    }

    // Either byte order: msgfmt writes its machine's.
    void ingles_leido()
    {
        // Builds the other byte order by reversing each 32-bit word. For each of the two string
        // tables, 2 × count words are reversed (one length and one offset per entry), plus the
        // seven header words of the gettext .mo layout. String bytes themselves are left alone.
        QByteArray alReves = ingles;
        const auto darVuelta = [&](qsizetype en) { std::reverse(alReves.begin() + en, alReves.begin() + en + 4); };
        // Offsets and the count are read from `ingles`, not from `alReves`, whose words are being
        // reversed as the loop runs.
        for (const qsizetype tabla : {Numero(ingles, originales), Numero(ingles, traducidos)})
            for (qsizetype palabra = 0; palabra < 2 * qsizetype(Numero(ingles, cuantos)); ++palabra)
                darVuelta(tabla + 4 * palabra);
        for (qsizetype palabra = 0; palabra < 7; ++palabra)
            darVuelta(4 * palabra);
        // Both orders must parse and give the same translation as the untouched file, and that
        // translation must differ from its msgid.
        for (const QByteArray& bytes : {ingles, alReves}) {
            const std::optional<Catalogo> catalogo = Leer(bytes);
            QVERIFY(catalogo);
            const std::u16string_view respuesta = ElMonjeTalpin().textos.noEntendido;
            QCOMPARE(catalogo->Traducir(respuesta), Leer(ingles)->Traducir(respuesta));
            QVERIFY(catalogo->Traducir(respuesta) != respuesta);
            // The first phrase of TablaFrases translates only under contextoOrden.
            const std::u16string_view orden = TablaFrases.front().frase;
            QVERIFY(catalogo->Traducir(contextoOrden, orden) != orden);
            QVERIFY(catalogo->Traducir(orden) == orden); // an order is looked up in its context only
            // Its header's language, not the name it was found by.
            QVERIFY(LeerCatalogo(bytes.toStdString(), "tr")->Idioma() == "en");
        }
    }

    // Each row's Cambio damages a copy of `ingles` in one way; roto requires the reader to refuse
    // every copy.
    void roto_data()
    {
        QTest::addColumn<Cambio>("cambio");
        // A table entry is 8 bytes, length then offset, so +8*i+4 is string i's offset. For i = 1
        // that is table + 12.
        const auto cadena = [](const QByteArray& bytes, qsizetype tabla, std::uint32_t i) {
            return qsizetype(Numero(bytes, Numero(bytes, tabla) + 8 * i + 4));
        };
        QTest::newRow("empty") << Cambio([](QByteArray& b) { b.clear(); });
        QTest::newRow("a byte short") << Cambio([](QByteArray& b) { b.chop(1); });
        QTest::newRow("no magic") << Cambio([](QByteArray& b) { b[0] = 'x'; });
        // 2 << 16 is 131072, a major revision of 2 in the upper half of the revision word.
        QTest::newRow("revision 2") << Cambio([](QByteArray& b) { Poner(b, 4, 2 << 16); });
        QTest::newRow("too many") << Cambio([](QByteArray& b) { Poner(b, cuantos, 0xFFFFFFFF); });
        QTest::newRow("string unended") << Cambio([&](QByteArray& b) {
            const qsizetype inicio = cadena(b, originales, 1);
            // Table + 8 is msgid 1's length, so offset + length is its terminating zero; writing
            // 'x' there leaves the string unended.
            b[inicio + Numero(b, Numero(b, originales) + 8)] = 'x';
        });
        // 0xFF is never a valid byte in UTF-8, so translation 1 no longer decodes.
        QTest::newRow("no UTF-8") << Cambio([&](QByteArray& b) { b[cadena(b, traducidos, 1)] = char(0xFF); });
        QTest::newRow("another charset") << Cambio([](QByteArray& b) { b.replace("charset=UTF-8", "charset=ASCII"); });
        // Entry 2 (table + 16 and + 20) gets entry 1's length and offset, so the same msgid
        // appears twice.
        QTest::newRow("a msgid twice") << Cambio([&](QByteArray& b) {
            const qsizetype tabla = Numero(b, originales);
            Poner(b, tabla + 16, Numero(b, tabla + 8));
            Poner(b, tabla + 20, Numero(b, tabla + 12));
        });
        // Only the size matters: one byte over tamanoMaximoCatalogo.
        QTest::newRow("too large") << Cambio([](QByteArray& b) { b.resize(qsizetype(tamanoMaximoCatalogo) + 1); });
    }

    // A message's data go in turn, or where a translation puts them, and
    // never into each other: the first here is what the player typed.
    void conDatos_data()
    {
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("texto");
        // The data are "%s" and "ayuda". In turn, the first %s receives "%s" as text and the
        // second gets "ayuda", so inserted text is never filled again.
        QTest::newRow("in turn") << u"«:%s»; :%s"_s << u"«:%s»; :ayuda"_s;
        // By place, %2$s takes "ayuda" and %1$s takes "%s".
        QTest::newRow("by place") << u":%2$s «:%1$s»"_s << u":ayuda «:%s»"_s;
        // "%%" becomes "%". A %3$s with no third datum, a plain %s and a trailing lone % stay as
        // written.
        QTest::newRow("none there, and %%") << u"100%% %3$s %s%"_s << u"100% %3$s %s%"_s;
    }

    void conDatos()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, texto);
        QCOMPARE(ConDatos(mensaje.toStdU16String(), {u"%s", u"ayuda"}), texto.toStdU16String());
    }

    void roto()
    {
        QFETCH(Cambio, cambio);
        QByteArray bytes = ingles;
        cambio(bytes);
        // Proves the Cambio changed something, so a row that alters nothing cannot pass by parsing
        // the intact catalog.
        QVERIFY(bytes != ingles);
        QVERIFY(!Leer(bytes));
    }
};

// A QCoreApplication is enough: no widget is made.
QTEST_GUILESS_MAIN(TestIdiomas)
#include "test_idiomas.moc"

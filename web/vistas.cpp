/*
 * Turns each window of the table into the HTML of one view of a page: a main element with a hidden
 * heading, its menus, then an area holding the controls and one empty div per stroke. Escritor
 * writes one view in one language, recording every id it hands out in the shared Ids under the
 * view's name. Controls come first in the reading order that the reflow gives, then any top-level
 * ones not yet written, in table order. The hechos set keeps each control written once, since
 * labels and frame children are reached again from these loops.
 */
#include "web/vistas.h"

#include "core/juego.h"
#include "core/mandos.h"
#include "web/formato.h"
#include "web/html.h"
#include "web/reflujo.h"
#include "world/antecedentes.h"
#include "world/historia.h"
#include "world/textos_final.h"

#include <set>

namespace {

// The views in the order each page writes them; Pantallas hands out this array.
const Pantalla* const pantallas[]
    = {&PantallaPrincipal(), &PantallaPrimero(), &PantallaSobreAutor(), &PantallaFinal()};

// What a label or paragraph says, where the front end fills it in.
std::u16string_view TextoDe(const Pantalla& pantalla, const Control& control)
{
    // A text the table gives wins; otherwise the title's Label5 shows the story, and each label of
    // the ending window shows its entry of TextosFinal.
    if (!control.texto.empty())
        return control.texto;
    if (&pantalla == &PantallaPrincipal() && control.nombre == "Label5")
        return Antecedentes();
    if (&pantalla == &PantallaFinal()) {
        // The number follows "Label": for "Label13", substr(5) gives "13" and the text is
        // TextosFinal[12]; a name with no number after its first five characters would make
        // std::stoi throw.
        const int numero = std::stoi(std::string(control.nombre.substr(5))); // "LabelN"
        return TextosFinal[numero - 1];
    }
    // Any other control without text of its own shows nothing.
    return {};
}

// A control that the game answers bears the name web/pagina.js hands the
// game when it is pressed.
std::string Pulsable(const Control& control)
{
    // A control with no mando gets no attribute.
    if (!control.mando)
        return {};
    return F(R"( data-mando="{}")", {std::string(NombreDe(*control.mando))});
}

class Escritor {
public:
    // ids binds to the entry of the shared Ids under the view's name, so each language's writer of
    // this view records into the same entries.
    Escritor(const Pantalla& pantalla, const Dibujos& dibujos, const Idioma& idioma, std::span<const Idioma> idiomas,
        Ids& ids)
        : pantalla(pantalla)
        , dibujos(dibujos)
        , idioma(idioma)
        , idiomas(idiomas)
        , ids(ids[std::string(pantalla.nombre)])
    {
    }

    std::string Vista()
    {
        ids["vista"] = pantalla.nombre;
        // Only the view the page opens on starts shown; the others carry hidden.
        std::string html = F(R"(<main id="{}" class="vista" aria-labelledby="{}"{}>)"
                             R"(<h1 id="{}" class="oculto">{}</h1>)",
            {std::string(pantalla.nombre), Id("titulo"), Primera() ? "" : " hidden", Id("titulo"),
                Html(idioma.T(pantalla.titulo))});
        html += Menus();
        html += F(R"(<div id="{}" class="area">)", {Id("area")});
        // OrdenDeLectura gives nothing when the upright grid leaves some controls to its own flow,
        // and then the table's order below decides.
        for (std::string_view nombre : OrdenDeLectura(pantalla))
            html += Control(Buscar(pantalla, nombre));
        // Menus and their options were already written by Menus; controls already written, and
        // labels written before their control, are skipped by the hechos check.
        for (const ::Control& control : pantalla.controles)
            if (control.dentro.empty() && control.clase != Clase::Menu && control.clase != Clase::Opcion)
                html += Control(control);
        // Only the count of strokes matters here; each becomes an empty div hidden from screen
        // readers.
        for (const Trazo& trazo : pantalla.trazos) {
            (void)trazo;
            html += R"(<div class="trazo" aria-hidden="true"></div>)";
        }
        return html + "</div></main>\n";
    }

private:
    // The id of a part of the view, kept for the page's script and tests.
    std::string Id(std::string_view parte)
    {
        // Each id is recorded under its part's name; since the id depends only on the view and the
        // part, writing the same part twice stores the same value.
        const std::string id = ::Id(pantalla, parte);
        ids[std::string(parte)] = id;
        return id;
    }

    std::string Id(std::string_view nombre, std::string_view parte)
    {
        // A nombre "X" with the parte "descripcion" gives the part "X-descripcion", and so an id
        // with the view's name in front of that.
        return Id(std::string(nombre) + "-" + std::string(parte));
    }

    std::string Menus()
    {
        std::string html;
        for (const ::Control& menu : pantalla.controles) {
            if (menu.clase != Clase::Menu)
                continue;
            // The menu's button and its hidden list name each other through ids, aria-controls one
            // way and aria-labelledby the other; the nav's label is the caption passed through
            // SinMarca, while the button shows it through Rotulo.
            html += F(R"(<nav class="menus" aria-label="{}"><button type="button" id="{}" class="menu" )"
                      R"(aria-haspopup="menu" aria-expanded="false" aria-controls="{}">{}</button>)"
                      R"(<ul id="{}" role="menu" aria-labelledby="{}" hidden>{}</ul></nav>)",
                {Html(SinMarca(idioma.T(menu.texto))), Id(menu.nombre), Id(menu.nombre, "opciones"),
                    Rotulo(idioma.T(menu.texto)),
                    Id(menu.nombre, "opciones"), Id(menu.nombre), Opciones(menu)});
        }
        return html;
    }

    std::string Opciones(const ::Control& menu)
    {
        std::string html;
        // anterior is the previous option of this menu, so the language items go in once, just
        // before the first option of a run of soloPagina ones; a menu without such options gets no
        // language items.
        const ::Control* anterior = nullptr;
        for (const ::Control& opcion : pantalla.controles) {
            if (opcion.dentro != menu.nombre)
                continue;
            // The other languages, before the page's own items.
            if (opcion.soloPagina && !(anterior && anterior->soloPagina))
                html += Idiomas();
            anterior = &opcion;
            std::string aviso;
            // The "acercade" item carries the about box's title, text and exclamation flag as data
            // attributes, already translated, for the message box to show.
            if (opcion.nombre == "acercade") {
                const Mensaje& acercaDe = MensajeAcercaDe();
                aviso = F(R"( data-titulo="{}" data-texto="{}"{})",
                    {Html(idioma.T(acercaDe.titulo)), Html(idioma.T(acercaDe.texto)),
                        acercaDe.exclamacion ? " data-exclamacion" : ""});
            }
            const std::string papel
                = opcion.marcable ? R"(role="menuitemcheckbox" aria-checked="false")" : R"(role="menuitem")";
            // tabindex -1 keeps each item out of the Tab order, and role none on the li leaves the
            // button as the menu item.
            html += F(R"(<li role="none"><button type="button" {} tabindex="-1" )"
                      R"(id="{}"{}>{}</button></li>)",
                {papel, Id(opcion.nombre), aviso, Rotulo(idioma.T(opcion.texto))});
        }
        return html;
    }

    // Each other language by its own name, spoken in its own voice.
    std::string Idiomas()
    {
        std::string html;
        // The page's own language is skipped by address, so idioma must be one of the very objects
        // in idiomas.
        for (const Idioma& otro : idiomas)
            if (&otro != &idioma)
                html += F(R"(<li role="none"><button type="button" role="menuitem" tabindex="-1" id="{}" )"
                          R"(lang="{}" data-idioma="{}">{}</button></li>)",
                    {Id("idioma-" + otro.codigo), otro.Etiqueta(), otro.Etiqueta(), Html(otro.Nombre())});
        return html;
    }

    std::string Control(const ::Control& control)
    {
        // A name already written gives nothing back.
        if (!hechos.insert(control.nombre).second)
            return {};
        const std::string id = Id(control.nombre);
        std::string html;
        // A label goes before the control it names.
        for (const ::Control& etiqueta : pantalla.controles)
            if (etiqueta.de == control.nombre)
                html += Control(etiqueta);
        std::string descripcion;
        // The hidden span describes the control through aria-describedby; in the switch below only
        // pictures add that attribute.
        if (!control.descripcion.empty()) {
            const std::string idDescripcion = Id(control.nombre, "descripcion");
            html += F(R"(<span id="{}" class="oculto">{}</span>)",
                {idDescripcion, Html(idioma.T(control.descripcion))});
            descripcion = F(R"( aria-describedby="{}")", {idDescripcion});
        }
        switch (control.clase) {
        case Clase::Foto:
            // A picture the game answers becomes a button holding the picture, with the spoken
            // name on the button; any other picture takes the id and description itself.
            if (control.mando)
                html += F(R"(<button type="button" id="{}" class="foto"{}{}{}>{}</button>)",
                    {id, Pulsable(control), descripcion,
                        Leido(control).empty() ? "" : F(R"( aria-label="{}")", {Html(Leido(control))}),
                        Foto(dibujos, idioma.codigo, control.fichero, {}, {})});
            else
                html += Foto(dibujos, idioma.codigo, control.fichero, Leido(control),
                    F(R"( id="{}" class="foto"{})", {id, descripcion}));
            break;
        case Clase::Rotulo:
            // A label naming a text box becomes a real label for it; any other, one naming a list
            // included, is a span, and the list takes its name through aria-labelledby instead.
            if (!control.de.empty() && Buscar(pantalla, control.de).clase == Clase::Caja)
                html += F(R"(<label id="{}" class="rotulo" for="{}">{}</label>)",
                    {id, Id(control.de), Html(Mostrado(control))});
            else
                html += F(R"(<span id="{}" class="rotulo">{}</span>)", {id, Html(Mostrado(control))});
            break;
        case Clase::Parrafo:
            html += F(R"(<p id="{}" class="parrafo">{}</p>)", {id, Html(Mostrado(control))});
            break;
        case Clase::Marco: {
            html += F(R"(<fieldset id="{}" class="marco"><legend>{}</legend>)",
                {id, Html(Mostrado(control))});
            // The children go inside the fieldset in table order; hechos keeps them from being
            // written again if the reading order names them too.
            for (const ::Control& hijo : pantalla.controles)
                if (hijo.dentro == control.nombre)
                    html += Control(hijo);
            html += "</fieldset>";
            break;
        }
        case Clase::Boton:
            html += F(R"(<button type="button" id="{}" class="boton"{}>{}</button>)",
                {id, Pulsable(control), Html(Mostrado(control))});
            break;
        case Clase::Lista:
            // Not a live region: #anuncio speaks the answers. Described by
            // its lines (web/pagina.js), it is read whole as it takes the focus.
            html += F(R"(<span id="{0}" hidden></span>)"
                      R"(<div id="{1}" class="lista" role="list" tabindex="0" aria-describedby="{0}"{2}></div>)",
                {Id(control.nombre, "lineas"), id, Nombrada(control)});
            break;
        case Clase::Caja:
            // The text box sits in its own form, so pressing Enter submits that form; maxlength
            // limits orders to largoMaximoOrden characters.
            html += F(R"(<form id="{}" class="envio"><input id="{}" type="text" )"
                      R"(enterkeyhint="send" autocomplete="off" autocapitalize="off" spellcheck="false" )"
                      R"(maxlength="{}"></form>)",
                {Id(control.nombre, "envio"), id, N(largoMaximoOrden)});
            break;
        // Menus and options are written only by Menus.
        case Clase::Menu:
        case Clase::Opcion:
            break;
        }
        return html;
    }

    std::string Nombrada(const ::Control& control)
    {
        // The first label in the table naming the control names the list; with none there is no
        // attribute.
        for (const ::Control& etiqueta : pantalla.controles)
            if (etiqueta.de == control.nombre)
                return F(R"( aria-labelledby="{}")", {Id(etiqueta.nombre)});
        return {};
    }

    // The view the page opens on.
    bool Primera() const { return &pantalla == &PantallaPrincipal(); }

    std::u16string Mostrado(const ::Control& control) const { return ::Mostrado(pantalla, control, idioma); }

    // What a screen reader says for a picture: the table's words, or for a
    // verb picture the verb it writes, as the game window names it.
    std::u16string Leido(const ::Control& control) const
    {
        // A verb picture is read as the verb the game writes for it in this language, not as the
        // table's words.
        if (control.mando && EsVerbo(*control.mando))
            return NombreDeVerbo(VerboDeFoto(ElMonjeTalpin(), idioma.catalogo, *control.mando));
        return idioma.T(control.leido);
    }

    const Pantalla& pantalla;
    const Dibujos& dibujos;
    const Idioma& idioma;
    std::span<const Idioma> idiomas;
    std::map<std::string, std::string>& ids;
    std::set<std::string_view> hechos;
};

} // namespace

std::span<const Pantalla* const> Pantallas() { return pantallas; }

// A view named "V" and the part "area" give "V-area".
std::string Id(const Pantalla& pantalla, std::string_view nombre)
{
    return std::string(pantalla.nombre) + "-" + std::string(nombre);
}

std::string Vista(const Pantalla& pantalla, const Dibujos& dibujos, const Idioma& idioma,
    std::span<const Idioma> idiomas, Ids& ids)
{
    // A fresh Escritor for each view and language, so hechos starts empty each time.
    return Escritor(pantalla, dibujos, idioma, idiomas, ids).Vista();
}

std::u16string Mostrado(const Pantalla& pantalla, const Control& control, const Idioma& idioma)
{
    // Labels and paragraphs may take text from the game's own texts through TextoDe; frames and
    // buttons take only the table's text; every other kind shows none.
    switch (control.clase) {
    case Clase::Rotulo:
    case Clase::Parrafo:
        return idioma.T(TextoDe(pantalla, control));
    case Clase::Marco:
    case Clase::Boton:
        return idioma.T(control.texto);
    default:
        return {};
    }
}

// The built-in texts in Spanish.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// Every key is listed in LocalizedStrings' declaration order, as designated initializers require,
// and skipped keys take their member defaults. .close and .dismiss carry the same text here, so a
// text alone cannot identify its key. The .language tag is the QLocale language this table covers,
// and its accented texts depend on the compiler reading this source in its real encoding.
const LocalizedStrings kSpanishStrings{
    .language = QLocale::Spanish,
    .ok = "Aceptar",
    .cancel = "Cancelar",
    .close = "Cerrar",
    .back = "Atrás",
    .openNavigationMenu = "Abrir el menú de navegación",
    .showMenu = "Mostrar menú",
    .deleteLabel = "Eliminar",
    .clear = "Borrar",
    .search = "Buscar",
    .more = "Más",
    .nextPage = "Página siguiente",
    .previousPage = "Página anterior",
    .nextMonth = "Mes siguiente",
    .previousMonth = "Mes anterior",
    .save = "Guardar",
    .dismiss = "Cerrar",
    .continueLabel = "Continuar",
    .collapse = "Contraer",
    .expand = "Mostrar",
    .cut = "Cortar",
    .copy = "Copiar",
    .paste = "Pegar",
    .selectAll = "Seleccionar todo",
    .lookUp = "Buscador visual",
    .searchWeb = "Buscar en la Web",
    .share = "Compartir",
    .dialog = "Cuadro de diálogo",
    .alert = "Alerta",
    .navigationMenu = "Menú de navegación",
    .popupMenu = "Menú emergente",
    .bottomSheet = "Hoja inferior",
    .scrim = "Sombreado",
    .selectDate = "Seleccionar fecha",
    .selectTime = "Seleccionar hora",
    .enterTime = "Introducir hora",
    .enterDate = "Introduce una fecha",
    .invalidFormat = "Formato no válido.",
    .outOfRange = "Fuera del periodo válido.",
    .today = "Hoy",
};

}  // namespace ui::material

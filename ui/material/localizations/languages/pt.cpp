// The built-in texts in Portuguese.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

// The Portuguese table, reached for every locale whose language is QLocale::Portuguese, whatever
// its country, since lookup compares only language and script. The script stays AnyScript, making
// this the general Portuguese table. Here close and dismiss differ, so the modal barrier's dismiss
// label is not the close button's text. Each field is filled in struct order; an omitted one would
// stay nullptr.
const LocalizedStrings kPortugueseStrings{
    .language = QLocale::Portuguese,
    .ok = "OK",
    .cancel = "Cancelar",
    .close = "Fechar",
    .back = "Voltar",
    .openNavigationMenu = "Abrir menu de navegação",
    .showMenu = "Mostrar menu",
    .deleteLabel = "Excluir",
    .clear = "Limpar",
    .search = "Pesquisar",
    .more = "Mais",
    .nextPage = "Próxima página",
    .previousPage = "Página anterior",
    .nextMonth = "Próximo mês",
    .previousMonth = "Mês anterior",
    .save = "Salvar",
    .dismiss = "Dispensar",
    .continueLabel = "Continuar",
    .collapse = "Recolher",
    .expand = "Expandir",
    .cut = "Cortar",
    .copy = "Copiar",
    .paste = "Colar",
    .selectAll = "Selecionar tudo",
    .lookUp = "Pesquisar",
    .searchWeb = "Pesquisar na Web",
    .share = "Compartilhar",
    .dialog = "Caixa de diálogo",
    .alert = "Alerta",
    .navigationMenu = "Menu de navegação",
    .popupMenu = "Menu pop-up",
    .bottomSheet = "Página inferior",
    .scrim = "Scrim",
    .selectDate = "Selecione a data",
    .selectTime = "Selecione o horário",
    .enterTime = "Insira o horário",
    .enterDate = "Inserir data",
    .invalidFormat = "Formato inválido.",
    .outOfRange = "Fora de alcance.",
    .today = "Hoje",
};

}  // namespace ui::material

// The list's add, modify and delete handlers are defined with the list's own commands;
// a test program built from a tree that does not hold them yet links against these weak
// ones instead, which the list's definitions replace wherever they exist. No test
// clicks those buttons: the tests open the editor as the handlers do.

#include "src/outgoing/U_nota_faturada.h"

__attribute__((weak)) void TF_Nota_Faturada::b_adicionaClick(ui::TObject*) {}
__attribute__((weak)) void TF_Nota_Faturada::b_modificaClick(ui::TObject*) {}
__attribute__((weak)) void TF_Nota_Faturada::b_excluiClick(ui::TObject*) {}

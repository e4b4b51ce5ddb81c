/*
 * Defines the shared screen pointer, null until the surrounding system sets it.
 */
#include "src/receivables/DevolucaoMercadoria.h"

TDevolucaoMercadoriaTela* F_DevolucaoMercadoria = nullptr;

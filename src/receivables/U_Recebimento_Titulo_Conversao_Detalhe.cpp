#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <stdexcept>

TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

namespace {
[[noreturn]] void EmConstrucao_Conversao_Detalhe() { throw std::logic_error("TF_Recebimento_Titulo_Conversao_Detalhe: em construção"); }
}  // namespace

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* owner) : TF_DetailGrid2(nullptr, QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe")), conversao_(owner) { F_Recebimento_Titulo_Conversao_Detalhe = this; }

TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() { if (F_Recebimento_Titulo_Conversao_Detalhe == this) F_Recebimento_Titulo_Conversao_Detalhe = nullptr; }

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_localClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_empresaClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_especieClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_representanteClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_especie_cobrancaClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_bancoClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::b_indiceClick(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit1Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit2Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit5Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit7Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit8Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit9Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit10Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit11Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit2Exit(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit18Enter(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit4Enter(ui::TObject*) { EmConstrucao_Conversao_Detalhe(); }

#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <stdexcept>

TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace {
[[noreturn]] void EmConstrucao_Cheque_Detalhe() { throw std::logic_error("TF_Recebimento_Titulo_Cheque_Detalhe: em construção"); }
}  // namespace

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque* owner) : TF_DetailGrid2(nullptr, QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe")), recebimento_(owner) { F_Recebimento_Titulo_Cheque_Detalhe = this; }

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() { if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr; }

void TF_Recebimento_Titulo_Cheque_Detalhe::NovoRegistro(db::Query&) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::AlteraRegistro(db::Query&) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString&) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1KeyDown(ui::TObject*, int&, ui::TShiftState) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12KeyDown(ui::TObject*, int&, ui::TShiftState) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(ui::TObject*) { EmConstrucao_Cheque_Detalhe(); }

LeituraCheque CamposLeituraCheque(const QString&) { EmConstrucao_Cheque_Detalhe(); }

#include "src/receivables/U_Recebimento_Titulo_Cheque.h"

#include <stdexcept>

#include "platform/data/Database.h"

TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

namespace {
[[noreturn]] void EmConstrucao_Cheque() { throw std::logic_error("TF_Recebimento_Titulo_Cheque: em construção"); }
}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(QWidget* owner) : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Cheque")), Q_Total(db::Data_Base()), Q_Sequence(db::Data_Base()) { F_Recebimento_Titulo_Cheque = this; }

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() { if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr; }

void TF_Recebimento_Titulo_Cheque::FormShow(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::b_modificaClick(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::b_excluiClick(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::b_contaClick(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::Edit3Exit(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::Edit3KeyDown(ui::TObject*, int&, ui::TShiftState) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::B_OKClick(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(ui::TObject*) { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::RegraUmCheque() { EmConstrucao_Cheque(); }

void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao() { EmConstrucao_Cheque(); }

bool TF_Recebimento_Titulo_Cheque::VerificaConta(bool) { EmConstrucao_Cheque(); }

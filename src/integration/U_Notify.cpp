#include "src/integration/U_Notify.h"

#include <stdexcept>

TF_Notify* F_Notify = nullptr;

namespace {
[[noreturn]] void naoConstruidoNotify(const char* rotina) { throw std::logic_error(std::string(rotina) + ": ainda não construído"); }
}  // namespace

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    ListaTags.push_back(std::move(tag));
    return false;
}

bool TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) {
    ListaTags.push_back(std::make_unique<TTag>(variavel, valor));
    return false;
}

void TNotificacoes::adicionarAnexo(std::unique_ptr<TAnexo> anexo) {
    const QString nome = anexo->nomeArquivo.toString();
    ListaAnexos.emplace_back(nome, std::move(anexo));
}

QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>&, const QString&) {
    naoConstruidoNotify("SubstituiVariavelMensagem");
}
QString formatarTamanhoArquivo(qint64) { naoConstruidoNotify("formatarTamanhoArquivo"); }
qint64 TamanhoArquivoBytes(const QString&) { naoConstruidoNotify("TamanhoArquivoBytes"); }
QString getTamanhoArquivoFormatado(const QString&) { naoConstruidoNotify("getTamanhoArquivoFormatado"); }
bool validarEmail(const QString&) { naoConstruidoNotify("validarEmail"); }
bool notificar(const TListaObjetos<TNotificacoes>&) { naoConstruidoNotify("notificar"); }

TF_Notify::TF_Notify(QWidget* owner) : TF_Single_Form5(owner, QStringLiteral("F_Notify")), dsDestinatarios(&mtDestinatarios) {}
TF_Notify::~TF_Notify() = default;

void TF_Notify::gerenciarNotificacoes(double, const QString&, const TListaObjetos<TEntidade>&, double, bool) {
    naoConstruidoNotify("gerenciarNotificacoes");
}
bool TF_Notify::notificar(const TListaObjetos<TNotificacoes>& lista) { return ::notificar(lista); }
bool TF_Notify::adicionarAnexo(const TAnexo&, double) { naoConstruidoNotify("adicionarAnexo"); }
void TF_Notify::removerAnexo(const QString&) { naoConstruidoNotify("removerAnexo"); }
QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) { return ::getTamanhoArquivoFormatado(Caminho); }
void TF_Notify::alimentarGridDestinatario(const TListaObjetos<TEntidade>&) { naoConstruidoNotify("alimentarGridDestinatario"); }
void TF_Notify::FormShow(ui::TObject* Sender) { TF_Single_Form5::FormShow(Sender); }
void TF_Notify::btnEnviarClick(ui::TObject*) { naoConstruidoNotify("btnEnviarClick"); }
void TF_Notify::b_SelecionarTodosClick(ui::TObject*) { naoConstruidoNotify("b_SelecionarTodosClick"); }
void TF_Notify::b_DesmarcarTodosClick(ui::TObject*) { naoConstruidoNotify("b_DesmarcarTodosClick"); }
void TF_Notify::b_InverterSelecaoClick(ui::TObject*) { naoConstruidoNotify("b_InverterSelecaoClick"); }
void TF_Notify::btnRemoverAnexoClick(ui::TObject*) { naoConstruidoNotify("btnRemoverAnexoClick"); }
void TF_Notify::preencheRemetentes() {}
void TF_Notify::listaAnexo(const TAnexo&) {}
void TF_Notify::marcaTodos(int) {}

#include "src/boleto/NotificacaoEnvioBoleto.h"

#include <QFileInfo>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/edoc/U_eDoc.h"
#include "src/forms/BaseForms.h"
#include "src/integration/U_Notify.h"

bool AvisoNotificacaoExibido = false;

namespace {

// The addresses of the entity's financial group ("FI"), joined with ";" in their
// registry order; empty when it has none.
QString ListaEmailsEntidade(const QVariant& idEntidade) {
    db::Query qryEntidade(db::Data_Base());
    qryEntidade.SQL = {
        QStringLiteral("SELECT EMAIL FROM ORBEX_VEN.ENTIDADE_EMAIL"),
        QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FI'"),
        QStringLiteral(" ORDER BY ID_ENTIDADE_EMAIL"),
    };
    qryEntidade.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
    qryEntidade.Open();
    QStringList emails;
    for (qryEntidade.First(); !qryEntidade.Eof(); qryEntidade.Next())
        emails << qryEntidade.FieldByName(QStringLiteral("EMAIL")).AsString();
    return emails.join(u';');
}

bool empresaEnviaBoleto(double SequencialTitulo) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT 1"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND P.ENVIAR_EMAIL_BOLETO = 1"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    q.Open();
    return !q.IsEmpty();
}

// Number and series of the authorised NF-e of the title's printed outgoing invoice,
// for the console's log; both empty when there is none.
std::pair<QString, QString> nfeDoTitulo(double SequencialTitulo) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT NF.NUMERO_DOCUMENTO, NF.SERIE"),
        QStringLiteral("  FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NS.SITUACAO = 'I'"),
        QStringLiteral("   AND NF.SITUACAO = 'A'"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.IsEmpty()) return {};
    return {q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), q.FieldByName(QStringLiteral("SERIE")).AsString()};
}

// A warning of the boleto e-mail: in the console's log when the console is open, else
// in a message box, so that a user who generates boletos outside the console also
// learns why the client got nothing.
void avisaNotificacao(const QString& texto) {
    if (F_eDoc != nullptr)
        F_eDoc->exibirLog(texto, ui::clRed);
    else
        ui::MessageDlg(QStringLiteral("ATENÇÃO! ") + texto, ui::MsgDlgType::Warning, ui::mbOK);
}

}  // namespace

// The notice is written by the composer's headless notificar: no composer window is
// built for it (a generation of many titles built and released one per title), so the
// owner the form passes is not needed.
bool GerarNotificacaoEnvioBoleto(QWidget* /*dono*/, double SequencialTitulo, const QString& Caminho, bool Enviar,
                                 const std::function<QString(double)>& carregarBoleto) {
    if (!Enviar) return true;

    // The e-mail data hold only companies that mail boletos, so a title with data needs
    // no separate look at the company's switch; without data the switch tells a company
    // that mails no boletos (nothing to do) from one whose notice data are missing.
    db::Query qryDadosEmail(db::Data_Base());
    qryDadosEmail.SQL = {
        QStringLiteral("SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, AT.ASSUNTO, AT.MENSAGEM,"),
        QStringLiteral("       PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO,"),
        QStringLiteral("       C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.CGC CLIENTE_CNPJ,"),
        QStringLiteral("       T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO,"),
        QStringLiteral("       E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, E.ENDERECO EMPRESA_ENDERECO,"),
        QStringLiteral("       E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,"),
        QStringLiteral("       NS.NOTA_SAIDA"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1"),
        QStringLiteral("  LEFT JOIN ORBEX.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO"),
        QStringLiteral("  LEFT JOIN ORBEX.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("         ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" ORDER BY R.ID_RELACIONAMENTO_TITULO_RECEB"),
    };
    qryDadosEmail.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    qryDadosEmail.Open();

    if (qryDadosEmail.IsEmpty()) {
        if (!empresaEnviaBoleto(SequencialTitulo)) return true;
        avisaNotificacao(QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados."));
        return true;
    }
    auto campo = [&qryDadosEmail](const char* nome) { return qryDadosEmail.FieldByName(QString::fromLatin1(nome)).Value(); };
    auto texto = [&qryDadosEmail](const char* nome) { return qryDadosEmail.FieldByName(QString::fromLatin1(nome)).AsString(); };
    const QString destinatarios = ListaEmailsEntidade(campo("ID_ENTIDADE"));
    const QString remetente = texto("REMETENTE_DEFAULT");

    TNotificacoes notificacao;
    notificacao.chave = SequencialTitulo;
    notificacao.tabela = QStringLiteral("ORBEX_FIN.TITULO_RECEBER");
    notificacao.remetente = remetente;
    notificacao.destinatario = destinatarios;
    notificacao.assunto = texto("ASSUNTO");
    notificacao.mensagem = texto("MENSAGEM");
    notificacao.nome = texto("RAZAO_SOCIAL");
    notificacao.codigoEmpresa = campo("CODIGO_EMPRESA");
    notificacao.idProcesso = campo("ID_PROCESSO_NOTIFICACAO");
    TEntidade& entidade = *notificacao.Entidade;
    entidade.idEntidade = campo("ID_ENTIDADE");
    entidade.adicionarTag(QStringLiteral("<EMPRESA_CNPJ>"), texto("EMPRESA_CNPJ"));
    entidade.adicionarTag(QStringLiteral("<EMPRESA_RAZAO_SOCIAL>"), texto("EMPRESA_RAZAO_SOCIAL"));
    entidade.adicionarTag(QStringLiteral("<EMPRESA_ENDERECO>"), texto("EMPRESA_ENDERECO"));
    entidade.adicionarTag(QStringLiteral("<EMPRESA_CEP>"), texto("EMPRESA_CEP"));
    entidade.adicionarTag(QStringLiteral("<EMPRESA_UF>"), texto("EMPRESA_UF"));
    entidade.adicionarTag(QStringLiteral("<EMPRESA_CIDADE>"), texto("EMPRESA_CIDADE"));
    entidade.adicionarTag(QStringLiteral("<CLIENTE_CNPJ>"), texto("CLIENTE_CNPJ"));
    entidade.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), texto("RAZAO_SOCIAL"));
    // Tags of the shared vocabulary that other notices fill: gone from a boleto's text.
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        entidade.adicionarTag(QString::fromLatin1(vazia), QString());
    const QVariant vencimento = campo("DATA_VENCIMENTO");
    entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"),
                          vencimento.isNull() ? QString() : db::DateToStr(vencimento.toDateTime().date()));
    entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), texto("NOTA_SAIDA"));

    const QString caminho = !Caminho.isEmpty() ? Caminho : (carregarBoleto ? carregarBoleto(SequencialTitulo) : QString());
    if (!caminho.isEmpty()) {
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = QFileInfo(caminho).fileName();
        anexo->caminhoArquivo = caminho;
        anexo->tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
        const QString nome = anexo->nomeArquivo.toString();
        notificacao.adicionarAnexo(std::move(anexo));
        entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nome);
    }

    if (!destinatarios.trimmed().isEmpty() && !remetente.trimmed().isEmpty()) {
        TListaObjetos<TNotificacoes> lista{{db::VarToStr(notificacao.chave), &notificacao}};
        return notificar(lista);
    }

    // Without a sender or a recipient the client gets nothing: the user learns it once
    // per generation, and the caller is told the notice failed.
    if (AvisoNotificacaoExibido) return true;
    const auto [numero, serie] = nfeDoTitulo(SequencialTitulo);
    if (remetente.trimmed().isEmpty())
        avisaNotificacao(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") + numero +
                         QStringLiteral(" série ") + serie);
    if (destinatarios.trimmed().isEmpty())
        avisaNotificacao(
            QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe ") +
            numero + QStringLiteral(" série ") + serie);
    AvisoNotificacaoExibido = true;
    return false;
}

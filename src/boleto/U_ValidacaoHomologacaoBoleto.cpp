/*
 * Checks whether the settings behind a boleto are still those that were homologated for its
 * account and charging species. ValidarHomologacaoBoleto drives the check: it empties the old
 * divergences, loads the pair's homologation record, and joins the current settings into one text
 * key. While the pair is still in homologation the key is stored as the new reference; afterwards
 * it is compared field by field with the stored one, and each difference becomes a divergence row.
 * The record under check lives in the global HomologacaoBoleto, which the writing and comparing
 * functions read, so they depend on it being loaded first. A counter beside it lets callers learn
 * the outcome without asking the server again.
 */
#include "src/boleto/U_ValidacaoHomologacaoBoleto.h"

#include <QMetaType>

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

// Working record of the check in progress. ValidarHomologacaoBoleto fills it and clears it again
// on leaving, so its contents cannot be relied on after the check has returned.
THomologacaoBoleto HomologacaoBoleto;

namespace {

// Where a field of the key comes from.
enum class OrigemCampo { Titulo, ParametrosFinanceiro, Parametros, Observacao, PostoAgencia, DadosAgencia, Agencia };

// One position of the key. The order of the table is the order of the key, and the same index
// later picks the label for a difference, so moving an entry changes the meaning of keys already
// stored.
struct CampoChave {
    // Shown to the user: it is written as the changed field's name in the divergence row.
    const char* rotulo;
    OrigemCampo origem;
    // Null for the origins that do not read a column; MontaChaveHomologacao handles those without
    // touching this pointer.
    const char* coluna;
};

// The key's 58 fields in their order. The six agency fields (47 to 52) are one value
// of the generation form, itself the six values joined by "|": the key holds them in
// that one place, and they split apart again when the key is compared.
constexpr CampoChave camposChave[] = {
    {"Número Documento", OrigemCampo::Titulo, "NUMERO_DOCUMENTO_BOLETO"},
    {"Impressão Vencimento", OrigemCampo::Titulo, "IMPRESSAO_VENCIMENTO_FAT"},
    {"Complemento Cedente", OrigemCampo::Titulo, "COMPLEMENTO_CEDENTE"},
    {"Valor Mínimo Boleto", OrigemCampo::Titulo, "VALOR_MINIMO_BOLETO"},
    {"Não Imprimir/Enviar Boleto no Faturamento", OrigemCampo::Titulo, "NAO_EMITE_BOLETO_FATURAMENTO"},
    {"Taxa Adicional", OrigemCampo::Titulo, "TAXA_ADICIONAL"},
    {"Mora Diária", OrigemCampo::Titulo, "PERCENTUAL_MORA_DIARIA"},
    {"Local Pagamento", OrigemCampo::Titulo, "LOCAL_PAGAMENTO"},
    {"Carteira", OrigemCampo::Titulo, "CARTEIRA"},
    {"Carteira Boleto", OrigemCampo::Titulo, "CARTEIRA_IMPRESSAO"},
    {"Espécie Boleto", OrigemCampo::Titulo, "ESPECIE_BOLETO"},
    {"Nome Cedente", OrigemCampo::Titulo, "NOME_CEDENTE"},
    {"Imprime Endereço Cedente", OrigemCampo::Titulo, "IMPRIME_ENDERECO_CEDENTE"},
    {"Endereço Cedente", OrigemCampo::Titulo, "ENDERECO_CEDENTE"},
    {"Imprime Sacador Avalista", OrigemCampo::Titulo, "IMPRIME_SACADOR_AVALISTA"},
    {"Uso Banco", OrigemCampo::Titulo, "USO_BANCO_COBRANCA"},
    {"Imprime Dígito Verificador", OrigemCampo::Titulo, "IMPRIME_DIGITO_VERIFICADOR"},
    {"Seguir Regra Padrão para o Nosso Número", OrigemCampo::Titulo, "NOSSO_NUMERO_REGRA_PADRAO"},
    {"Aceite", OrigemCampo::Titulo, "ACEITE_COBRANCA"},
    {"Código Cedente Formatado", OrigemCampo::Titulo, "CODIGO_CEDENTE_FORMATADO"},
    {"Código Cedente", OrigemCampo::Titulo, "CODIGO_CEDENTE"},
    {"Dígito Cedente", OrigemCampo::Titulo, "DIGITO_CEDENTE"},
    {"Código Empresa Banco", OrigemCampo::Titulo, "CODIGO_EMPRESA_BANCO"},
    {"Identificação Empresa", OrigemCampo::Titulo, "IDENTIFICACAO_EMPRESA_COBRANCA"},
    {"Sequencial Conta Corrente Default", OrigemCampo::Titulo, "SEQ_CONTA_CORRENTE_DEFAULT"},
    {"Conta Corrente Default", OrigemCampo::Titulo, "CONTA_CORRENTE_DEFAULT"},
    {"Dígito Conta Corrente Default", OrigemCampo::Titulo, "DIGITO_CONTA_CORRENTE_DEFAULT"},
    {"Tipo Conta", OrigemCampo::Titulo, "TIPO_CONTA"},
    {"Multa", OrigemCampo::Titulo, "MULTA"},
    {"Tipo Identificador Boleto", OrigemCampo::Titulo, "TIPO_IDENTIFICADOR_BOLETO"},
    {"Cobrança Registrada", OrigemCampo::Titulo, "COBRANCA_REGISTRADA"},
    {"Tipo Cobrança", OrigemCampo::Titulo, "TIPO_COBRANCA_CARTEIRA"},
    {"CIP", OrigemCampo::Titulo, "CIP"},
    {"Responsabilidade Boleto", OrigemCampo::Titulo, "BOLETO_RESPONSABILIDADE"},
    {"Dias Protesto", OrigemCampo::Titulo, "DIAS_PROTESTO"},
    {"Convênio Pagamento", OrigemCampo::Titulo, "CODIGO_CONVENIO_PAGAMENTO"},
    {"Imprime Linha Digitável no Recibo do Pagador", OrigemCampo::Titulo, "LINHA_DIGITAVEL_RECIB_PAGADOR"},
    {"Operação DAYCOVAL", OrigemCampo::Titulo, "OPERACAO_DAYCOVAL"},
    {"Código Cedente DAYCOVAL", OrigemCampo::Titulo, "CODIGO_CEDENTE_DAYCOVAL"},
    {"Dígito Cedente DAYCOVAL", OrigemCampo::Titulo, "DIGITO_CEDENTE_DAYCOVAL"},
    {"Nome Beneficiário", OrigemCampo::Titulo, "NOME_BENEFICIARIO"},
    {"Imprime Comprovante Entrega", OrigemCampo::ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA"},
    {"Observação", OrigemCampo::Observacao, nullptr},
    {"Posto Agência", OrigemCampo::PostoAgencia, nullptr},
    {"Conta Correspondente", OrigemCampo::Titulo, "SEQ_CONTA_CORRESPONDENTE"},
    {"Banco Correspondente", OrigemCampo::Titulo, "BANCO_CORRESPONDENTE"},
    {"Agencia Default", OrigemCampo::DadosAgencia, nullptr},
    {"Dígito Agência Default", OrigemCampo::Agencia, nullptr},
    {"Agência Correspondente", OrigemCampo::Agencia, nullptr},
    {"Dígito Agência Correspondente", OrigemCampo::Agencia, nullptr},
    {"Conta Correspondente", OrigemCampo::Agencia, nullptr},
    {"Dígito Conta Correspondente", OrigemCampo::Agencia, nullptr},
    {"Desconto Abatimento Boleto", OrigemCampo::Parametros, "DESCONTO_ABATIMENTO_BOLETO"},
    {"Início Faixa", OrigemCampo::Titulo, "NOSSO_NUMERO_INI"},
    {"Fim Faixa", OrigemCampo::Titulo, "NOSSO_NUMERO_FIM"},
    {"Prefixo/Código Convenio", OrigemCampo::Titulo, "PREFIXO_BOLETO"},
    {"Quantidade para Aviso", OrigemCampo::Titulo, "QUANTIDADE_RESTA_MSG"},
    {"Exibir Aviso de Término da Faixa", OrigemCampo::Titulo, "FLAG_MENSAGEM"},
};
// Catches an entry added or dropped by accident, but not two entries swapped. A different number
// of fields makes every key stored earlier differ in its count, which is reported as one
// divergence for the whole key.
static_assert(std::size(camposChave) == 58);

const QString captionAdvertencia = QStringLiteral(".:: Advertência ::.");

// A column's text as the old module wrote it into the key: numbers in their shortest
// decimal form with the plant's decimal comma (db::FloatToStr), null as nothing, texts
// as they stand. Keys frozen before compare equal only when written the same way.
QString textoCampoChave(const db::DataSet& dados, const char* coluna) {
    // All numeric types go through the same double conversion, so a value gives the same text
    // whether the driver delivers it as an integer or as a floating number: 5 and 5.0 both become
    // "5", and 2.50 becomes "2,5". Otherwise a mere change of column type would look like a
    // changed setting.
    const QVariant v = dados.FieldByName(QString::fromLatin1(coluna)).Value();
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return db::FloatToStr(v.toDouble());
    case QMetaType::QString:
        return v.toString();
    default:
        return db::VarToStr(v);
    }
}

// Null, empty and blank flags all come out as an empty text, which the check treats like "0". The
// CASE in GravaChaveHomologacao applies the same rule on the server.
QString homologacaoTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Label i belongs to piece i of a split key.
const QStringList& CamposChaveHomologacao() {
    static const QStringList rotulos = [] {
        QStringList r;
        for (const CampoChave& c : camposChave) r << QString::fromUtf8(c.rotulo);
        return r;
    }();
    return rotulos;
}

// Walks the field table and appends one text per entry, reading the current row of each dataset,
// so all three must be open and positioned. The bar is the separator: a bar inside any value other
// than the agency data would add a piece and shift every later field away from its label.
QString MontaChaveHomologacao(db::DataSet& Titulo, db::DataSet& ParametrosFinanceiro, db::DataSet& Parametros,
                              const QString& V_ObservacaoBoleto, const QString& V_PostoAgencia,
                              const QString& V_DadosAgenciaBoleto) {
    QStringList campos;
    for (const CampoChave& c : camposChave) {
        switch (c.origem) {
        case OrigemCampo::Titulo:
            campos << textoCampoChave(Titulo, c.coluna);
            break;
        case OrigemCampo::ParametrosFinanceiro:
            campos << textoCampoChave(ParametrosFinanceiro, c.coluna);
            break;
        case OrigemCampo::Parametros:
            campos << textoCampoChave(Parametros, c.coluna);
            break;
        case OrigemCampo::Observacao:
            campos << V_ObservacaoBoleto;
            break;
        case OrigemCampo::PostoAgencia:
            campos << V_PostoAgencia;
            break;
        case OrigemCampo::DadosAgencia:
            campos << V_DadosAgenciaBoleto;
            break;
        // Adds nothing, not even an empty text, because the DadosAgencia entry already brought all
        // six values. The table thus yields 53 parts joined by 52 bars; with the five bars inside
        // the agency value that makes 57 bars, or 58 pieces when split. Appending empty texts here
        // would push the last six fields five places along.
        case OrigemCampo::Agencia:
            break;
        }
    }
    return campos.join(u'|');
}

void LimpaHomologacaoBoleto() { HomologacaoBoleto = THomologacaoBoleto{}; }

// Looks up the homologation record of one species and account pair. It also clears the global
// record, but returns its result separately, and the caller has to assign it. If the pair has no
// record, the result is a default one, which ValidarHomologacaoBoleto recognises by its id of 0.
THomologacaoBoleto LerHomologacaoBoleto(double IdEspecieCobranca, double SequencialContaCorrente) {
    LimpaHomologacaoBoleto();
    THomologacaoBoleto h;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, DATA_CHAVE_BOLETO, USUARIO_CHAVE_BOLETO,"),
        QStringLiteral("       VERSAO_CHAVE_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  FROM ORBEX_FIN.HOMOLOGACAO_BOLETO"),
        QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
        QStringLiteral("   AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
    };
    q.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(IdEspecieCobranca);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(SequencialContaCorrente);
    q.Open();
    if (q.IsEmpty()) return h;
    h.Id_homologacao_boleto = q.FieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).AsFloat();
    // Null is kept apart from text here, and anything else is turned into a string, so that later
    // tests need not care about the column's type.
    const QVariant homologado = q.FieldByName(QStringLiteral("HOMOLOGADO")).Value();
    h.Homologado = homologado.isNull() ? QVariant() : QVariant(homologado.toString());
    h.Chave_boleto = q.FieldByName(QStringLiteral("CHAVE_BOLETO")).AsString();
    h.Data_chave_boleto = q.FieldByName(QStringLiteral("DATA_CHAVE_BOLETO")).AsString();
    h.Usuario_chave_boleto = q.FieldByName(QStringLiteral("USUARIO_CHAVE_BOLETO")).AsString();
    h.Versao_chave_boleto = q.FieldByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).AsString();
    h.Id_especie_cobranca = q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat();
    h.sequencial_conta_corrente = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat();
    return h;
}

namespace {
// The divergence rows the session's current check registered after emptying the
// session's rows in the same transaction; -1 when that is not known (no check yet,
// or one that did not empty them), and the server is asked.
int divergenciasRegistradas = -1;
}  // namespace

// Starts a new count. The counter stays at -1 while the delete runs and becomes 0 only after it
// succeeded, so a failed delete leaves the count unknown instead of claiming there are no rows.
void ApagaDivergenciasHomologacao() {
    divergenciasRegistradas = -1;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("DELETE FROM ORBEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")};
    q.ExecSQL();
    divergenciasRegistradas = 0;
}

// Answers from memory when the count is known and asks the table otherwise. After a check that
// emptied the table and registered two changes the counter is 2 and the answer is true without a
// query; at -1 the table decides.
bool DivergenciasUltimaVerificacao() {
    return divergenciasRegistradas < 0 ? ContarDivergenciasHomologacao() : divergenciasRegistradas > 0;
}

bool ContarDivergenciasHomologacao() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT COUNT(*) QTDE FROM ORBEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")};
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// Takes the account, species and title from the global record, so it must be called while a check
// has that record loaded. The two values are stored as the texts that were compared.
void RegistraDivergenciaHomologacao(const QString& Campo, const QString& ValorAntigo, const QString& ValorNovo) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"),
        QStringLiteral("  (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO,"),
        QStringLiteral("   VALOR_ANTIGO, VALOR_NOVO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :CAMPO_ALTERADO,"),
        QStringLiteral("        :VALOR_ANTIGO, :VALOR_NOVO)"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
    q.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(HomologacaoBoleto.Id_especie_cobranca);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
    q.ParamByName(QStringLiteral("CAMPO_ALTERADO")).SetAsString(Campo);
    q.ParamByName(QStringLiteral("VALOR_ANTIGO")).SetAsString(ValorAntigo);
    q.ParamByName(QStringLiteral("VALOR_NOVO")).SetAsString(ValorNovo);
    q.ExecSQL();
    // Counted only after the insert succeeded, and only when the count started from an emptied
    // table; an unknown count stays at -1.
    if (divergenciasRegistradas >= 0) ++divergenciasRegistradas;
}

// Stores the encoded key as the pair's reference and adds a line to the history. Both statements
// identify their rows through the global record. No commit is issued here, so whether the two
// changes stand together depends on the transaction around the call.
void GravaChaveHomologacao(const QString& ChaveCodificada) {
    // The user is the session's (as UsuarioBanco reads it), written by the statements
    // themselves.
    const QDateTime agora = DataHoraServidor();
    // A version that is not a whole number is stored as 1; " 1 " is accepted because the text is
    // trimmed first.
    bool numero = false;
    const int versao = HomologacaoBoleto.Versao_chave_boleto.trimmed().toInt(&numero);

    db::Query chave(db::Data_Base());
    // A null or blank HOMOLOGADO becomes '0', meaning still in homologation, and any other value
    // is kept. Null and empty text are both tested because they are different values in
    // PostgreSQL.
    chave.SQL = {
        QStringLiteral("UPDATE ORBEX_FIN.HOMOLOGACAO_BOLETO"),
        QStringLiteral("   SET CHAVE_BOLETO = :CHAVE_BOLETO,"),
        QStringLiteral("       HOMOLOGADO = CASE WHEN TRIM(HOMOLOGADO) IS NULL OR TRIM(HOMOLOGADO) = '' THEN '0' ELSE HOMOLOGADO END,"),
        QStringLiteral("       DATA_CHAVE_BOLETO = :DATA_CHAVE_BOLETO,"),
        QStringLiteral("       USUARIO_CHAVE_BOLETO = UPPER(SESSION_USER),"),
        QStringLiteral("       VERSAO_CHAVE_BOLETO = :VERSAO_CHAVE_BOLETO"),
        QStringLiteral(" WHERE ID_HOMOLOGACAO_BOLETO = :ID_HOMOLOGACAO_BOLETO"),
    };
    chave.ParamByName(QStringLiteral("CHAVE_BOLETO")).SetAsString(ChaveCodificada);
    chave.ParamByName(QStringLiteral("DATA_CHAVE_BOLETO")).SetAsDateTime(agora);
    chave.ParamByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).SetAsInteger(numero ? versao : 1);
    chave.ParamByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).SetAsFloat(HomologacaoBoleto.Id_homologacao_boleto);
    chave.ExecSQL();

    db::Query historico(db::Data_Base());
    historico.SQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.HISTORICO_HOMOLOGACAO"),
        QStringLiteral("  (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO,"),
        QStringLiteral("   SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)"),
        QStringLiteral("VALUES (NEXTVAL('ORBEX_FIN.SQ_HISTORICO_HOMOLOGACAO'), :SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, 'B',"),
        QStringLiteral("        :SEQUENCIAL_TITULO_RECEBER, UPPER(SESSION_USER), :DATA)"),
    };
    historico.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
    historico.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(HomologacaoBoleto.Id_especie_cobranca);
    historico.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
    // The same server time goes into the record and into its history line, so the two can be
    // matched; reading the clock twice could give different values.
    historico.ParamByName(QStringLiteral("DATA")).SetAsDateTime(agora);
    historico.ExecSQL();
}

// Expects both keys already split. With equal counts the pieces are compared position by position
// as exact texts, so a difference in case or spacing counts as a change.
void CompararCamposHomologacao(const QStringList& Antigos, const QStringList& Atuais) {
    // With different counts the positions no longer correspond, and a comparison by index would
    // blame the wrong fields. One divergence is registered for the whole key instead, and the user
    // is told. The numbers recorded are one less than the list sizes, so a list of 58 pieces is
    // written as "57".
    if (Antigos.size() != Atuais.size()) {
        RegistraDivergenciaHomologacao(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                                       QString::number(Antigos.size() - 1), QString::number(Atuais.size() - 1));
        ui::MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                       QStringLiteral(".:: Erro ::."), ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    const QStringList& rotulos = CamposChaveHomologacao();
    // The size test above makes index i valid in both lists. If "Mora Diária", at index 6, goes
    // from "0,5" to "0,7", one row is registered with that label and those two texts. Pieces
    // beyond the last label are not compared.
    for (qsizetype i = 0; i < rotulos.size() && i < Atuais.size(); ++i)
        if (Antigos.at(i) != Atuais.at(i)) RegistraDivergenciaHomologacao(rotulos.at(i), Antigos.at(i), Atuais.at(i));
}

// Decodes the stored key and splits it and the current one at the bars. The current key must come
// in plain, not encoded, since the comparison works on readable values that end up in the report.
void CompararChaveHomologacao(const QString& ChaveAtual) {
    QString armazenada;
    // An empty stored key is not decoded, and the comparison then runs against an empty text.
    if (!HomologacaoBoleto.Chave_boleto.isEmpty())
        CodificaTexto(QStringLiteral("D"), HomologacaoBoleto.Chave_boleto, QString(), armazenada);
    const QStringList antigos = SeparaTexto(armazenada, QStringLiteral("|"));
    const QStringList atuais = SeparaTexto(ChaveAtual, QStringLiteral("|"));
    // The labels describe the layout of version "1", so only keys of that version are compared
    // field by field. A new version would need its own layout here as well as where the key is
    // built.
    if (HomologacaoBoleto.Versao_chave_boleto == QStringLiteral("1")) CompararCamposHomologacao(antigos, atuais);
}

// Runs the whole check for the current row of the title dataset. It returns nothing: a caller
// learns the result from DivergenciasUltimaVerificacao and the divergence rows.
void ValidarHomologacaoBoleto(const TDadosHomologacao& dados) {
    db::DataSet& titulo = dados.Titulo;
    // Set before the early return, so a check without a title does not leave the previous title's
    // count looking current.
    divergenciasRegistradas = -1;
    if (!titulo.Active() || titulo.IsEmpty()) {
        LimpaHomologacaoBoleto();
        return;
    }
    ApagaDivergenciasHomologacao();
    LimpaHomologacaoBoleto();
    // Clears the global record on every way out, including the early return below and an exception
    // from a statement, so no later code works with this title's data.
    struct Limpa {
        ~Limpa() { LimpaHomologacaoBoleto(); }
    } limpa;

    // The corresponding account takes precedence over the default one. With a default of 12 and no
    // corresponding account the check uses 12; with a corresponding account of 30 it uses 30.
    const db::Field& correspondente = titulo.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    const double conta = correspondente.IsNull() ? titulo.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).AsFloat()
                                                 : correspondente.AsFloat();
    HomologacaoBoleto = LerHomologacaoBoleto(titulo.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat(), conta);
    // A pair without a homologation record is not checked. The old divergences are already gone
    // and the counter is 0, so the outcome reads as no divergence.
    if (HomologacaoBoleto.Id_homologacao_boleto == 0) return;

    // Has to follow the assignment above, which replaces the whole record; the lookup does not
    // fill in the title, and both the history and the divergence rows need it.
    HomologacaoBoleto.Sequencial_titulo_receber = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    // An empty version or "0" is treated as version "1" from here on, so the key is built, and
    // GravaChaveHomologacao then stores that number.
    if (HomologacaoBoleto.Versao_chave_boleto.isEmpty() || HomologacaoBoleto.Versao_chave_boleto == QStringLiteral("0"))
        HomologacaoBoleto.Versao_chave_boleto = QStringLiteral("1");

    QString chave;
    QString chaveCodificada;
    if (HomologacaoBoleto.Versao_chave_boleto == QStringLiteral("1")) {
        chave = MontaChaveHomologacao(titulo, dados.ParametrosFinanceiro, dados.Parametros, dados.V_ObservacaoBoleto,
                                      dados.V_PostoAgencia, dados.V_DadosAgenciaBoleto);
        // The plain key is kept next to the encoded one because each branch below needs a
        // different form: the encoded text is stored, the plain text is compared.
        if (!chave.isEmpty()) CodificaTexto(QStringLiteral("E"), chave, QString(), chaveCodificada);
    }

    const QString homologado = homologacaoTexto(HomologacaoBoleto.Homologado);
    // While the flag is blank or "0", each check overwrites the stored key with the current
    // settings and warns the user, so the reference is the key of the last title checked before
    // homologation. No divergence is registered on this path. With any other flag the stored key
    // is left alone and only compared.
    if (homologado.isEmpty() || homologado == QStringLiteral("0")) {
        GravaChaveHomologacao(chaveCodificada);
        ui::MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), captionAdvertencia,
                       ui::MB_OK | ui::MB_ICONWARNING);
    } else {
        CompararChaveHomologacao(chave);
    }
}

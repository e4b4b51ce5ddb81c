// The NF-e text (TX2) of the console: the tag queries of a note, its batch number and
// the checks run while the text is built.

#include "src/edoc/U_eDoc.h"

#include <stdexcept>

#include <QByteArray>
#include <QSettings>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "src/edoc/TX2.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/nfe/TagsNFeSql.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

// One query per tag query of the text, each with its statement set once.
struct TF_eDoc::TagsNFe {
    // Each query is tied to the connection of db::Data_Base() when the struct is built. The
    // statements stay fixed, and the code that uses a query sets its parameters before opening it.
    db::Query Q_DadosNota{db::Data_Base()};
    db::Query Q_TagsNFe{db::Data_Base()};
    db::Query Q_TagsNFeRefComplementoEntrada{db::Data_Base()};
    db::Query Q_nfRef_Exportacao_indireta{db::Data_Base()};
    db::Query Q_TagsNFeRefDevolucao{db::Data_Base()};
    db::Query Q_TagsNFeRefEntradaDocumentos{db::Data_Base()};
    db::Query Q_TagsNFeRefSaidaDocumentos{db::Data_Base()};
    db::Query Q_TagsNFeRefECF{db::Data_Base()};
    db::Query Q_TagsNFeRefCupom{db::Data_Base()};
    db::Query Q_TagsNFeRefNotasProdutor{db::Data_Base()};
    db::Query Q_TagsNFeRefDevolucaoExportIndireta{db::Data_Base()};
    db::Query Q_TagsNFeFatura{db::Data_Base()};
    db::Query Q_TagsNFeDuplicatas{db::Data_Base()};
    db::Query Q_TagsNFeExportacao{db::Data_Base()};
    db::Query Q_ObsCont{db::Data_Base()};
    db::Query Q_TagsNFeAutorizaXML{db::Data_Base()};
    db::Query Q_TagsNFeItem{db::Data_Base()};
    db::Query Q_TagsNFeItemDI{db::Data_Base()};
    db::Query Q_TagsNFeItemDIAdicoes{db::Data_Base()};
    db::Query Q_TagsNFeItemExportacao{db::Data_Base()};
    db::Query Q_DetExportIndireta{db::Data_Base()};
    db::Query Q_buscaDrawBack{db::Data_Base()};
    db::Query Q_TagsNFePagamentoCartao{db::Data_Base()};
    db::Query Q_ParteNFe{db::Data_Base()};
    db::Query Q_Parte_YB{db::Data_Base()};
    db::Query Q_EmailsNota{db::Data_Base()};

    // Pairs every query with its statement from tagsnfe. A new tag query needs both a field above
    // and a line here, otherwise it would be opened with no SQL.
    TagsNFe() {
        // The name given to a query repeats its field name. The statement list is taken by value
        // and moved in, so the temporary returned by tagsnfe is not copied again.
        const auto define = [](db::Query& q, const char* nome, QStringList sql) {
            q.Name = QString::fromLatin1(nome);
            q.SQL = std::move(sql);
        };
        define(Q_DadosNota, "Q_DadosNota", tagsnfe::dadosNota());
        define(Q_TagsNFe, "Q_TagsNFe", tagsnfe::nota());
        define(Q_TagsNFeRefComplementoEntrada, "Q_TagsNFeRefComplementoEntrada", tagsnfe::refComplementoEntrada());
        define(Q_nfRef_Exportacao_indireta, "Q_nfRef_Exportacao_indireta", tagsnfe::refExportacaoIndireta());
        define(Q_TagsNFeRefDevolucao, "Q_TagsNFeRefDevolucao", tagsnfe::refDevolucao());
        define(Q_TagsNFeRefEntradaDocumentos, "Q_TagsNFeRefEntradaDocumentos", tagsnfe::refEntradaDocumentos());
        define(Q_TagsNFeRefSaidaDocumentos, "Q_TagsNFeRefSaidaDocumentos", tagsnfe::refSaidaDocumentos());
        define(Q_TagsNFeRefECF, "Q_TagsNFeRefECF", tagsnfe::refECF());
        define(Q_TagsNFeRefCupom, "Q_TagsNFeRefCupom", tagsnfe::refCupom());
        define(Q_TagsNFeRefNotasProdutor, "Q_TagsNFeRefNotasProdutor", tagsnfe::refNotasProdutor());
        define(Q_TagsNFeRefDevolucaoExportIndireta, "Q_TagsNFeRefDevolucaoExportIndireta",
               tagsnfe::refDevolucaoExportIndireta());
        define(Q_TagsNFeFatura, "Q_TagsNFeFatura", tagsnfe::fatura());
        define(Q_TagsNFeDuplicatas, "Q_TagsNFeDuplicatas", tagsnfe::duplicatas());
        define(Q_TagsNFeExportacao, "Q_TagsNFeExportacao", tagsnfe::exportacao());
        define(Q_ObsCont, "Q_ObsCont", tagsnfe::obsCont());
        define(Q_TagsNFeAutorizaXML, "Q_TagsNFeAutorizaXML", tagsnfe::autorizaXML());
        define(Q_TagsNFeItem, "Q_TagsNFeItem", tagsnfe::itens());
        define(Q_TagsNFeItemDI, "Q_TagsNFeItemDI", tagsnfe::itensDI());
        define(Q_TagsNFeItemDIAdicoes, "Q_TagsNFeItemDIAdicoes", tagsnfe::itensDIAdicoes());
        define(Q_TagsNFeItemExportacao, "Q_TagsNFeItemExportacao", tagsnfe::itensExportacao());
        define(Q_DetExportIndireta, "Q_DetExportIndireta", tagsnfe::itensExportacaoIndireta());
        define(Q_buscaDrawBack, "Q_buscaDrawBack", tagsnfe::itensDrawback());
        define(Q_TagsNFePagamentoCartao, "Q_TagsNFePagamentoCartao", tagsnfe::pagamentoCartao());
        define(Q_ParteNFe, "Q_ParteNFe", tagsnfe::pagamentoOutros());
        define(Q_Parte_YB, "Q_Parte_YB", tagsnfe::intermediador());
        define(Q_EmailsNota, "Q_EmailsNota", tagsnfe::emails());
    }
};

namespace {

// Opens a tag query for its part of the text and closes it when the part is written,
// also when the part fails.
class TagsAbertas {
public:
    // Closing first makes Open run the statement again with the parameters set last, even if the
    // query was still open. Parameters must therefore be set before the guard is created.
    explicit TagsAbertas(db::Query& q) : q_(q) {
        q_.Close();
        q_.Open();
    }
    // Runs on normal exit, on an early return and while an exception unwinds, so the next note
    // does not find the query open on the rows of this one.
    ~TagsAbertas() { q_.Close(); }
    // A copy would close the same query a second time, possibly while the first guard's part was
    // still being read.
    TagsAbertas(const TagsAbertas&) = delete;
    TagsAbertas& operator=(const TagsAbertas&) = delete;

private:
    // Not owned: the query must outlive the guard. The ones passed in this source belong to
    // TagsNFe, which lives as long as the form.
    db::Query& q_;
};

// A repeated group: each row of the query between its opening and closing lines.
void tagsParte(QStringList& TX2, db::Query& q, const QString& grupo) {
    // An empty query writes nothing, not even the group lines. Two rows with the group Nref give
    // two complete blocks, each from INCLUIRPARTE=Nref to SALVARPARTE=Nref.
    for (q.First(); !q.Eof(); q.Next()) {
        TX2 << QStringLiteral("INCLUIRPARTE=") + grupo;
        edoc::escreverTags(TX2, q);
        TX2 << QStringLiteral("SALVARPARTE=") + grupo;
    }
}

// The rows of a query opened for every item of the note that belong to one item (the
// key, its last column); false when the item has none. Leaves the query on the first
// such row.
bool tagsDoItem(db::Query& q, qint64 item) {
    // The key is found by position, not by name: with 6 columns it is column 5. A column added
    // after the key in one of these statements would break the match without any error.
    const int chave = q.FieldCount() - 1;
    // The search restarts at the first row each time, so items may be asked for in any order and a
    // query left at its end by an earlier item does no harm.
    for (q.First(); !q.Eof(); q.Next())
        if (q.Fields(chave).AsInteger() == item) return true;
    return false;
}

// Continues a walk begun by tagsDoItem. It stops at the first row of another item, so the rows of
// one item must be adjacent in the result. Eof is tested first because there is no row to read
// after the last one.
bool tagsMesmoItem(const db::Query& q, qint64 item) {
    return !q.Eof() && q.Fields(q.FieldCount() - 1).AsInteger() == item;
}

using edoc::tagsCodigoMeioPagamentoNovo;
using edoc::tagsIndiceIntermediador;
using edoc::tagsLetraAmbiente;
using edoc::tagsNuncaVigente;


}  // namespace

// Defined here and not in the class because TagsNFe is completed in this source: deleting the
// object held by tagsNFe_ needs the full type.
TF_eDoc::~TF_eDoc() = default;

// The queries are created at the first request and kept for later notes, so a form that builds no
// text does not pay for them. The returned reference stays valid until the form is destroyed.
TF_eDoc::TagsNFe& TF_eDoc::tagsNFe() {
    if (!tagsNFe_) tagsNFe_ = std::make_unique<TagsNFe>();
    return *tagsNFe_;
}

// ---- The note's text ----------------------------------------------------------------------

void TF_eDoc::gerarTX2NFe(TNFe& nfe) {
    TagsNFe& t = tagsNFe();
    const double id_nota = nfe.id_nota;
    // 1.
    nfe.NFe = QStringList{QStringLiteral("INCLUIR")};
    // An alias of the note's own list, not a copy: the lines added here and those
    // incluirEmailTX2NFe adds through nfe.NFe land in the same text, in call order. After an
    // exception the list holds whatever was written so far.
    QStringList& TX2 = nfe.NFe;

    // 2. What the parameters of the main query need.
    t.Q_DadosNota.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
    // Model 55 and the zeros below are what remains if the query finds no row. The missing note is
    // then caught by the access key check further down.
    QString chaveNota, modelo = QStringLiteral("55");
    qint64 empresa = 0;
    int existeCST900 = 0, existeCST51 = 0;
    bool pessoaFisica = false;
    {
        // The values are copied out inside this block, so the query is already closed when the
        // main one opens.
        TagsAbertas aberta(t.Q_DadosNota);
        if (!t.Q_DadosNota.IsEmpty()) {
            // Trimmed because the key goes into the hash below, where a trailing blank would
            // change the digest.
            chaveNota = t.Q_DadosNota.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
            empresa = t.Q_DadosNota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
            modelo = t.Q_DadosNota.FieldByName(QStringLiteral("MODELO")).AsString();
            existeCST900 = static_cast<int>(t.Q_DadosNota.FieldByName(QStringLiteral("EXISTE_CST900")).AsInteger());
            existeCST51 = static_cast<int>(t.Q_DadosNota.FieldByName(QStringLiteral("EXISTE_CST51")).AsInteger());
            pessoaFisica = t.Q_DadosNota.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == u"F";
        }
    }
    const QString ambiente = tagsLetraAmbiente(lblAmbiente->Caption());
    // Stays 0, the value bound to NAO_ENVIA_TRANSP, when the sales parameters are closed or have
    // no row.
    int naoEnviaTransp = 0;
    if (Q_ParametrosVendas.Active() && !Q_ParametrosVendas.IsEmpty())
        naoEnviaTransp = static_cast<int>(Q_ParametrosVendas.FieldByName(QStringLiteral("NAO_ENVIAR_TRANSP_OP_INTERMUN")).AsInteger());
    // The technical responsible's hash: Base64 of the SHA-1 of the CSRT code followed by
    // the note's access key. The code never leaves this function but as its digest; the
    // main query writes the hash only under the company's switch and technical note.
    const QString hashCSRT = edoc::hashResponsavelTecnico(empresa, chaveNota);

    db::Query& q = t.Q_TagsNFe;
    q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
    q.ParamByName(QStringLiteral("existeCST900")).SetAsInteger(existeCST900);
    q.ParamByName(QStringLiteral("existeCST51")).SetAsInteger(existeCST51);
    // The user's print preferences decide the manager's printer; without stored
    // preferences the manager prints where it is configured to.
    q.ParamByName(QStringLiteral("impressora_edoc")).SetAsString(impressoraEdocTX2());
    q.ParamByName(QStringLiteral("NAO_ENVIA_TRANSP")).SetAsInteger(naoEnviaTransp);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.ParamByName(QStringLiteral("hashCSRT")).SetAsString(hashCSRT);
    // This guard lasts to the end of the function, so the main query is still open while the
    // items, payments and e-mail lines are written.
    TagsAbertas principal(q);
    // ID_A03 carries a three-letter prefix before the key: mid(3, 44) skips positions 0 to 2 and
    // takes the next 44 characters. No row and a null field both end as an empty key, which is
    // refused below.
    nfe.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ID_A03")).AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw std::runtime_error("Atenção! A Chave de acesso não foi gerada corretamente!");
    // A code identifier without its hash stops the note here, while the text still holds nothing
    // but INCLUIR.
    if (!q.FieldByName(QStringLiteral("idCSRT_ZD08")).IsNull() && q.FieldByName(QStringLiteral("hashCSRT_ZD09")).IsNull())
        throw std::runtime_error(QStringLiteral("Atenção! O código CSRT do responsável técnico da empresa %1 não está "
                                                "configurado nesta instalação (ORBEX_CSRT_%1 ou [csrt] empresa_%1 do "
                                                "faturamento.conf).")
                                     .arg(empresa)
                                     .toStdString());

    // 3.
    for (q.First(); !q.Eof(); q.Next()) {
        // a. and b.
        validarCategoriaNotaEntrada(static_cast<int>(q.FieldByName(QStringLiteral("tpNF_B11")).AsInteger()), id_nota);
        // Both checks run before the row is written, so a refused note adds none of its tags. A
        // series that is not a number becomes 0 through toInt, which is outside the range accepted
        // for a natural person.
        validarSeriePessoaFisica(q.FieldByName(QStringLiteral("serie_B07")).AsString().toInt(), pessoaFisica);
        // c.
        edoc::escreverTags(TX2, q);
        // d. Referenced documents, in the layout's order.
        for (db::Query* ref : {&t.Q_TagsNFeRefComplementoEntrada, &t.Q_nfRef_Exportacao_indireta, &t.Q_TagsNFeRefDevolucao,
                               &t.Q_TagsNFeRefEntradaDocumentos, &t.Q_TagsNFeRefSaidaDocumentos, &t.Q_TagsNFeRefECF,
                               &t.Q_TagsNFeRefCupom, &t.Q_TagsNFeRefNotasProdutor,
                               &t.Q_TagsNFeRefDevolucaoExportIndireta}) {
            ref->ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
            // Created anew on each turn of the loop, so one reference query is closed before the
            // next one opens.
            TagsAbertas aberta(*ref);
            tagsParte(TX2, *ref, QStringLiteral("Nref"));
        }
        // e. Without the invoice no instalment is written.
        t.Q_TagsNFeFatura.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
        // The environment comes from the parameters query when it is open and has a row. Otherwise
        // 2 is bound.
        t.Q_TagsNFeFatura.ParamByName(QStringLiteral("ambiente"))
            .SetAsInteger(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                              ? Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger()
                              : 2);
        {
            TagsAbertas fatura(t.Q_TagsNFeFatura);
            if (!t.Q_TagsNFeFatura.IsEmpty()) {
                // The invoice and its instalments use the same pair of lines, each in a block of
                // its own: an invoice with three instalments gives four INCLUIRCOBRANCA blocks,
                // the invoice first.
                TX2 << QStringLiteral("INCLUIRCOBRANCA");
                edoc::escreverTags(TX2, t.Q_TagsNFeFatura);
                TX2 << QStringLiteral("SALVARCOBRANCA");
                t.Q_TagsNFeDuplicatas.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
                // Opened inside the test, so a note without an invoice does not run this statement
                // at all.
                TagsAbertas duplicatas(t.Q_TagsNFeDuplicatas);
                for (t.Q_TagsNFeDuplicatas.First(); !t.Q_TagsNFeDuplicatas.Eof(); t.Q_TagsNFeDuplicatas.Next()) {
                    TX2 << QStringLiteral("INCLUIRCOBRANCA");
                    edoc::escreverTags(TX2, t.Q_TagsNFeDuplicatas);
                    TX2 << QStringLiteral("SALVARCOBRANCA");
                }
            }
        }
        // f. and g. Written into the main record: the first row only.
        for (db::Query* registro : {&t.Q_TagsNFeExportacao, &t.Q_ObsCont}) {
            registro->ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
            TagsAbertas aberta(*registro);
            // There are no group lines around these tags, so a second row would repeat the same
            // field names within the main record.
            if (!registro->IsEmpty()) edoc::escreverTags(TX2, *registro);
        }
        // h.
        t.Q_TagsNFeAutorizaXML.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
        TagsAbertas autoriza(t.Q_TagsNFeAutorizaXML);
        tagsParte(TX2, t.Q_TagsNFeAutorizaXML, QStringLiteral("AUTXML"));
    }

    // 4. The items, with the parts of every item read at once.
    db::Query& itens = t.Q_TagsNFeItem;
    itens.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
    itens.ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
    itens.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    itens.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    // The parts take the note, not the item, as their parameter. It has to be bound before the
    // guards below open them.
    for (db::Query* parte : {&t.Q_TagsNFeItemDI, &t.Q_TagsNFeItemDIAdicoes, &t.Q_TagsNFeItemExportacao,
                             &t.Q_DetExportIndireta, &t.Q_buscaDrawBack})
        parte->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
    // These six guards stay open through the whole item loop. incluirTagsExportacaoItem and
    // incluirExportacaoItem open nothing themselves and depend on it.
    TagsAbertas abertaItens(itens);
    TagsAbertas abertaDI(t.Q_TagsNFeItemDI);
    TagsAbertas abertaADI(t.Q_TagsNFeItemDIAdicoes);
    TagsAbertas abertaExportacao(t.Q_TagsNFeItemExportacao);
    TagsAbertas abertaIndireta(t.Q_DetExportIndireta);
    TagsAbertas abertaDrawback(t.Q_buscaDrawBack);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // This id is compared with the last column of each part query to find the rows of the
        // item.
        const qint64 item = itens.FieldByName(QStringLiteral("id_item_nota")).AsInteger();
        TX2 << QStringLiteral("INCLUIRITEM");
        edoc::escreverTags(TX2, itens);
        // Only the first declaration of an item, with every addition of the item under it.
        if (tagsDoItem(t.Q_TagsNFeItemDI, item)) {
            TX2 << QStringLiteral("INCLUIRPARTE=DI");
            edoc::escreverTags(TX2, t.Q_TagsNFeItemDI);
            // The additions are written before SALVARPARTE=DI because they are nested in the
            // declaration. tagsDoItem places the query on the first addition and the loop
            // continues from there.
            if (tagsDoItem(t.Q_TagsNFeItemDIAdicoes, item)) {
                for (; tagsMesmoItem(t.Q_TagsNFeItemDIAdicoes, item); t.Q_TagsNFeItemDIAdicoes.Next()) {
                    TX2 << QStringLiteral("INCLUIRPARTE=ADI");
                    edoc::escreverTags(TX2, t.Q_TagsNFeItemDIAdicoes);
                    TX2 << QStringLiteral("SALVARPARTE=ADI");
                }
            }
            TX2 << QStringLiteral("SALVARPARTE=DI");
        }
        // Both export steps write between INCLUIRITEM and SALVARITEM, so their tags belong to this
        // item.
        incluirTagsExportacaoItem(TX2, static_cast<double>(item));
        incluirExportacaoItem(TX2, static_cast<double>(item));
        TX2 << QStringLiteral("SALVARITEM");
    }

    // 5.
    incluirPagamentoNFe(TX2, id_nota);
    // The e-mail lines belong to the main record and must come before SALVAR closes it. If the
    // payment step above aborts, this line, SALVAR and gravarTX2NFe are all skipped, so the
    // incomplete text is not stored.
    incluirEmailTX2NFe(nfe);
    // 6.
    TX2 << QStringLiteral("SALVAR");
    // 7.
    gravarTX2NFe(id_nota, TX2);
}

// Takes a new number from the sequence at every call, so a call whose text is then dropped leaves
// a gap in the numbering.
double TF_eDoc::incluirNumeroLote(QStringList& TX2) {
    const double lote = ProximaSequencia(QStringLiteral("orbex_nfe.sq_numero_lote"));
    // The cast to an integer keeps the number in plain digits: QString::number on the double
    // 1234567 would give 1.23457e+06.
    TX2 << QStringLiteral("NumLote=") + QString::number(static_cast<qint64>(lote));
    return lote;
}

// The rule itself is in the database procedure, which refuses a note by raising an error. That
// error is passed on as std::runtime_error with a heading in front; exceptions of other types go
// through unchanged.
void TF_eDoc::validarRegraTransportadora(double id_nota) {
    try {
        db::StoredProc regra(db::Data_Base(), QStringLiteral("ORBEX_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA"));
        regra.AddParam(QStringLiteral("id_nota")).SetAsFloat(id_nota);
        regra.ExecProc();
    } catch (const db::EDatabaseError& e) {
        throw std::runtime_error((QStringLiteral("Problemas na Validação\r") + e.Message()).toStdString());
    }
}

void TF_eDoc::validarCategoriaNotaEntrada(int tpNF, double id_nota) {
    // Other note types leave before the log line and the query, so the main loop can call this for
    // every note.
    if (tpNF != 0) return;
    exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), ui::clBlack);
    db::Query q(db::Data_Base());
    // The category of the entry record wins, and NVL falls back to the one on the note when there
    // is no entry record or it has no category. The join to the category table is an inner one: an
    // unknown category gives no row, and the check then passes.
    q.SQL = {
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO, C.ATUALIZA_ESTOQUE_ENTRADA,"),
        QStringLiteral("       C.TIPO_MOVIMENTACAO_CANCELAMENTO, NF.ORIGEM"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA C"),
        QStringLiteral("    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NVL(NE.SEQUENCIAL_CATEGORIA_ENTRADA, NF.CATEGORIA)"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota"),
    };
    q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
    q.Open();
    // Goods sent back on an entry that does not move stock must have a movement that
    // takes them out again when the entry is cancelled.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA")).AsString() == u"N" &&
        q.FieldByName(QStringLiteral("TIPO_MOVIMENTACAO_CANCELAMENTO")).IsNull() &&
        q.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"ES")
        throw std::runtime_error(
            (QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                            "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ") +
             QString::number(q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsInteger()) +
             QLatin1Char('-') + q.FieldByName(QStringLiteral("DESCRICAO")).AsString())
                .toStdString());
    // Also logged when no category row was found. The refusal needs all three conditions together:
    // N with no cancellation movement and origin ES is refused, while the same category with
    // another origin passes.
    exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), ui::clBlack);
}

// Both ends of the range are accepted: 920 and 969 pass, 919 and 970 are refused. For other
// issuers no series is refused here.
void TF_eDoc::validarSeriePessoaFisica(int serie, bool pessoaFisica) {
    // The tax authority reserves the series 920 to 969 for issuers that are natural persons.
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw std::runtime_error((QStringLiteral("Atenção! Série ") + QString::number(serie) +
                                  QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente "
                                                 "utilize série entre 920 e 969"))
                                     .toStdString());
}

// ---- Payment groups -------------------------------------------------------------------------

void TF_eDoc::incluirPagamentoNFe(QStringList& TX2, double id_nota) {
    // Card payments come first: if that query has rows, they are written with the intermediary
    // group and the method returns. Otherwise the rows of Q_ParteNFe are used. The main record
    // must already be in TX2, because the intermediary indicator is read back from it.
    TagsNFe& t = tagsNFe();
    // 1.
    const int linhaIntermediador = tagsIndiceIntermediador(TX2);
    // section takes what follows the first equals sign, so a line ending in =1 gives 1. Any other
    // value, or no such line, gives 0.
    QString enviou = linhaIntermediador >= 0 && TX2[linhaIntermediador].section(QLatin1Char('='), 1) == u"1"
                         ? QStringLiteral("1")
                         : QStringLiteral("0");
    // 2. A console that has not shown the status yet asks the manager for its
    // environment (the reply is read without the exception check).
    QString textoAmbiente = lblAmbiente->Caption().trimmed();
    // The request goes out when the caption is blank. The text is kept beside the letter derived
    // from it because the refusal message below shows it.
    if (textoAmbiente.isEmpty())
        textoAmbiente = edoc::lerStatusServico(IdHTTP1.Get(edoc::endpoint::status(edoc::endpoint::nfce))).ambiente;
    const QString ambiente = tagsLetraAmbiente(textoAmbiente);
    // 3.
    const double empresa = retornaEmpresaNotaFiscal(id_nota);
    const QString modelo = modeloDocumentoNota(id_nota);
    QDateTime vigencia = dataVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente, 1, empresa);
    // An absent date becomes a fixed marker, so the comparisons below work on a valid date. The
    // later test for a date greater than the marker makes a missing one count as not in force.
    if (!vigencia.isValid()) vigencia = tagsNuncaVigente;
    const bool saida = tipoDocumentoNota(id_nota) == 1;
    // The station's clock serves the payment means check and the card branch. The branch without
    // cards compares the date with DataHoraServidor() instead.
    const QDateTime hoje = relogioEstacao();
    // 4.
    QString cnpjIntermediador;
    // Fills the variable by reference. It stays empty when the note has no matching order
    // category.
    retornaCNPJIntermediadorNFe(id_nota, cnpjIntermediador);
    const QString perfil = perfilCategoriaNota(id_nota);
    // Captures by reference, so each call binds the value enviou has at that moment. The reset to
    // 0 further down therefore reaches every query bound after it.
    const auto parametros = [&](db::Query& q, bool comPerfil) {
        q.ParamByName(QStringLiteral("ENVIOU_B25C")).SetAsString(enviou);
        q.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetAsString(cnpjIntermediador);
        if (comPerfil) q.ParamByName(QStringLiteral("ID_PERFIL")).SetAsString(perfil);
    };
    // Adds what the payment statements need beyond the shared parameters. Q_ParteNFe is bound
    // without ID_PERFIL, hence the flag.
    const auto pagamentos = [&](db::Query& q, bool comPerfil) {
        parametros(q, comPerfil);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
        q.ParamByName(QStringLiteral("MODELO_DOC")).SetAsString(modelo);
        q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
        q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
    };
    // Payment means 16 to 19 exist only from the technical note's date on: the note goes
    // back to typing and its text stops here.
    const auto recusaMeioPagamento = [&](db::Query& q) {
        // The date itself already counts as valid: with code 17, a moment before vigencia is
        // refused and one equal to it passes. Codes outside the new set return here whatever the
        // date.
        if (q.IsEmpty() || !tagsCodigoMeioPagamentoNovo(q.FieldByName(QStringLiteral("TPAG_YA02")).AsString()) ||
            !(hoje < vigencia))
            return;
        exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                                 "do dia ") +
                      db::DateTimeToStr(vigencia) + QStringLiteral(" para o ambiente de ") + textoAmbiente +
                      QStringLiteral("."),
                  ui::clRed);
        // The status must change before Abort, because Abort leaves the method and nothing after
        // it runs.
        setarNFeDigitacao(id_nota);
        db::Abort();
    };
    // The query is opened even when nothing is to be written, so parametros must have been applied
    // to it before each call.
    const auto intermediador = [&](bool escreve) {
        TagsAbertas yb(t.Q_Parte_YB);
        if (escreve && !t.Q_Parte_YB.IsEmpty()) tagsParte(TX2, t.Q_Parte_YB, QStringLiteral("YB"));
    };

    // The parameters are bound before the guard opens the query, since the test for card rows
    // reads its result.
    pagamentos(t.Q_TagsNFePagamentoCartao, true);
    TagsAbertas cartao(t.Q_TagsNFePagamentoCartao);
    if (!t.Q_TagsNFePagamentoCartao.IsEmpty()) {
        // 5.
        recusaMeioPagamento(t.Q_TagsNFePagamentoCartao);
        parametros(t.Q_Parte_YB, true);
        tagsParte(TX2, t.Q_TagsNFePagamentoCartao, QStringLiteral("YA"));
        // The intermediary group needs the indicator at 1, an outgoing note and a date already
        // reached. In this branch the indicator line stays in the text as it was written.
        intermediador(enviou == u"1" && saida && !(hoje < vigencia));
        return;
    }
    // 6. Without the technical note in force the intermediary indicator may not be sent.
    const bool vigente = vigencia > tagsNuncaVigente && vigencia <= DataHoraServidor();
    // The index was found at the start and is still right because nothing has been added to or
    // removed from TX2 since. In the text of a note, position 0 holds INCLUIR, so a real indicator
    // line is above 0.
    if (!vigente && linhaIntermediador > 0) {
        TX2.removeAt(linhaIntermediador);
        // Keeps the parameter and the text in agreement: with the line gone, the queries below
        // receive 0 and the intermediary group is not written.
        enviou = QStringLiteral("0");
    }
    // Must follow the reset above, because the statement is run with the ENVIOU_B25C bound here.
    pagamentos(t.Q_ParteNFe, false);
    TagsAbertas outros(t.Q_ParteNFe);
    // Checked before the YA groups are written, so a refused note gets none of them.
    recusaMeioPagamento(t.Q_ParteNFe);
    parametros(t.Q_Parte_YB, true);
    tagsParte(TX2, t.Q_ParteNFe, QStringLiteral("YA"));
    // The date is not tested again: when the technical note is not in force, removing the
    // indicator line has already set enviou to 0.
    intermediador(enviou == u"1" && saida);
}

// Writes the tags of the item's first row directly into the open item, without group lines. If the
// query is not open, as outside gerarTX2NFe, nothing is written.
void TF_eDoc::incluirTagsExportacaoItem(QStringList& TX2, double id_item_nota) {
    db::Query& q = tagsNFe().Q_TagsNFeItemExportacao;
    if (q.Active() && tagsDoItem(q, static_cast<qint64>(id_item_nota))) edoc::escreverTags(TX2, q);
}

// Two indirect export rows and the act 123 give two detExport groups, each with nDraw_I51=123 and
// an ExportInd inside. The act without rows gives one detExport holding just that number. With
// neither, nothing is written.
void TF_eDoc::incluirExportacaoItem(QStringList& TX2, double id_item_nota) {
    TagsNFe& t = tagsNFe();
    const auto item = static_cast<qint64>(id_item_nota);
    QString drawback;
    // One act number serves the whole item: it is read from the first matching row and repeated in
    // each group below.
    if (t.Q_buscaDrawBack.Active() && tagsDoItem(t.Q_buscaDrawBack, item))
        drawback = t.Q_buscaDrawBack.FieldByName(QStringLiteral("NUMERO_DRAWNBACK")).AsString().trimmed();
    db::Query& q = t.Q_DetExportIndireta;
    bool algum = false;
    if (q.Active() && tagsDoItem(q, item)) {
        // The loop may leave the query on another item's row or at its end. The next item is not
        // affected, because tagsDoItem goes back to the first row.
        for (; tagsMesmoItem(q, item); q.Next()) {
            algum = true;
            TX2 << QStringLiteral("INCLUIRPARTE=detExport");
            if (!drawback.isEmpty()) TX2 << QStringLiteral("nDraw_I51=") + drawback;
            TX2 << QStringLiteral("INCLUIRPARTE=ExportInd");
            edoc::escreverTags(TX2, q);
            TX2 << QStringLiteral("SALVARPARTE=ExportInd") << QStringLiteral("SALVARPARTE=detExport");
        }
    }
    // Covers an item that has an act but no indirect export row, so that its number is not lost.
    // After the loop has written a group, the number is already in the text.
    if (!algum && !drawback.isEmpty())
        TX2 << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + drawback
            << QStringLiteral("SALVARPARTE=detExport");
}

// The database function decides the date from the note's code, company, model, version and
// environment. The value is returned as read, and incluirPagamentoNFe replaces an invalid date
// with its marker.
QDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                           double versao, double empresa) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT ORBEX_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE)"),
        QStringLiteral("       DATA_VIGENCIA"),
    };
    q.ParamByName(QStringLiteral("CODTECNICO")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO")).SetAsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO")).SetAsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE")).SetAsString(ambiente);
    q.Open();
    return q.FieldByName(QStringLiteral("DATA_VIGENCIA")).AsDateTime();
}

// Looks up NF.CATEGORIA in the order categories, while validarCategoriaNotaEntrada uses the same
// column with the entry categories. A note whose category is not an order category gives an empty
// string.
QString TF_eDoc::perfilCategoriaNota(double id_nota) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT CP.IDENTIFICACAO_PERFIL"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// Returns 0 when the note does not exist, so a caller cannot tell that from a company stored as 0.
double TF_eDoc::retornaEmpresaNotaFiscal(double id_nota) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT CODIGO_EMPRESA FROM ORBEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

// The output is cleared first, so a value left in the caller's string from another note does not
// survive when no row is found.
void TF_eDoc::retornaCNPJIntermediadorNFe(double id_nota, QString& cnpj) {
    cnpj.clear();
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT CP.CNPJ_INTERMEDIADOR"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    q.Open();
    if (!q.IsEmpty()) cnpj = q.Fields(0).AsString();
}

// ---- E-mail rows ------------------------------------------------------------------------------

void TF_eDoc::buscarEmailsNota(double id_nota, QString& destinatarios, QString& numero, QString& transportadoras) {
    // The parameter is set before the guard opens the query. The three outputs are filled in one
    // pass over rows that mix recipients and carriers.
    db::Query& q = tagsNFe().Q_EmailsNota;
    q.ParamByName(QStringLiteral("id_nota")).SetAsFloat(id_nota);
    TagsAbertas aberta(q);
    QStringList dest, transp;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString();
        // Any type other than D, not just T, goes to the carriers' list.
        if (q.FieldByName(QStringLiteral("TIPO")).AsString() == u"D") dest << email;
        else transp << email;
        // Overwritten on every row, so the last one decides. With no rows the caller's value is
        // left untouched, unlike the two lists, which become empty.
        numero = q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    }
    // Two entries A and B become A,B. No entries give an empty string, which incluirEmailTX2NFe
    // takes as nobody to write to.
    destinatarios = dest.join(QLatin1Char(','));
    transportadoras = transp.join(QLatin1Char(','));
}

void TF_eDoc::incluirEmailTX2NFe(TNFe& nfe) {
    QString destinatarios, numero, transportadoras;
    buscarEmailsNota(nfe.id_nota, destinatarios, numero, transportadoras);
    const bool temDestinatario = !destinatarios.trimmed().isEmpty();
    const bool temTransportadora = !transportadoras.trimmed().isEmpty();
    // With no address on either side the text gets no e-mail lines at all, not even the subject.
    if (!temDestinatario && !temTransportadora) return;
    if (temDestinatario) {
        nfe.NFe << QStringLiteral("EmailDestinatario=") + destinatarios;
        // When there is a recipient the carriers go in the EmailCCo field, apart from the main
        // address.
        if (temTransportadora) nfe.NFe << QStringLiteral("EmailCCo=") + transportadoras;
    } else {
        // With carriers alone, they take the EmailDestinatario field, so the message still has a
        // main address.
        nfe.NFe << QStringLiteral("EmailDestinatario=") + transportadoras;
    }
    // The three closing lines are the same in both cases. The number comes from the e-mail rows,
    // and at least one exists once this point is reached.
    nfe.NFe << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero
            << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ")
            << QStringLiteral("AnexaPDF=1");
}

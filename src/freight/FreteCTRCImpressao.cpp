/*
 * Prints road freight bills and cargo manifests at fixed line and column positions on a text
 * printer. For a bill, one overload of ImprimeFreteCTRC looks up the rural properties and hands
 * them to the other, which only places values and takes its remark text from ObservacaoFrete. For
 * manifests, ImprimeManifestosFrete owns the whole run: it opens the printer, runs the query, lets
 * ImprimeManifestoCarga page through the rows, closes the printer and then updates the manifests'
 * state. The Configura routines set the page geometry that these positions rely on, and the
 * callers must apply them before printing.
 */
#include "src/freight/FreteCTRCImpressao.h"

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"

#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"

namespace freight {

namespace {

// Names go through fromLatin1, so field names passed here should be plain ASCII.
const db::Field& campo(const db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

QString texto(const db::DataSet& d, const char* nome) { return campo(d, nome).AsString(); }

// Text made only of blanks counts as empty, so a padded column does not bring out a label or
// override another value.
bool vazio(const db::DataSet& d, const char* nome) { return texto(d, nome).trimmed().isEmpty(); }

// A number in a "0.00"-style mask, with the plant's decimal comma, trimmed.
QString numero(const db::DataSet& d, const char* nome, const char* mascara) {
    return db::FormatFloat(QString::fromLatin1(mascara), campo(d, nome).AsFloat()).trimmed();
}

// A text whose last character stands at column `fim`.
void impFim(report::TRDprint& rd, int linha, int fim, const QString& t, report::TFontesRDprint fontes = report::normal) {
    // The start column is counted back from the end: "1234,50" has 7 characters, so with fim 83 it
    // starts at 83 - 7 + 1 = 77 and fills 77 to 83. A text too long for that starts at column 1
    // and then runs past fim.
    const QString valor = t.trimmed();
    rd.ImpF(linha, std::max(1, fim - static_cast<int>(valor.size()) + 1), valor, fontes);
}

// An unknown code gives an empty text, which ObservacaoFrete takes as a sign to leave the whole
// phrase out.
QString responsavelSeguro(int codigo) {
    switch (codigo) {
    case 0: return QStringLiteral("REMETENTE");
    case 1: return QStringLiteral("EXPEDIDOR");
    case 2: return QStringLiteral("RECEBEDOR");
    case 3: return QStringLiteral("DESTINATARIO");
    case 4: return QStringLiteral("EMITENTE CTE");
    case 5: return QStringLiteral("TOMADOR DO SERVICO");
    default: return {};
    }
}

// Carriage returns and line feeds become blanks, one each.
QString semQuebras(QString t) {
    // A CR LF pair therefore leaves two blanks, and the text keeps its length.
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

}  // namespace

// The left joins keep the property even when its owner, postal code or city is not found; those
// columns then come back null. NULLIF turns a blank CNPJ into null so that COALESCE moves on to
// the owner's CPF_CNPJ.
std::optional<PropriedadeRuralFrete> BuscaPropriedadeRural(db::Database& base, double idPropriedade) {
    db::Query q(base);
    q.SQL = {
        QStringLiteral("SELECT PR.DESCRICAO PROPRIEDADE, C.DESCRICAO CIDADE, C.UF, PR.ENDERECO,"),
        QStringLiteral("       PR.INSCRICAO_PRODUTOR INSCRICAO,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(PR.CNPJ_PROPRIEDADE), ''), E.CPF_CNPJ) CPF"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL PR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE C ON C.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE"),
    };
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE")).SetAsFloat(idPropriedade);
    q.Open();
    if (q.Eof()) return std::nullopt;
    // The values fill the struct by position, so their order must follow its declaration:
    // Propriedade, Cidade, UF, Endereco, Inscricao, CPF.
    return PropriedadeRuralFrete{texto(q, "PROPRIEDADE"), texto(q, "CIDADE"), texto(q, "UF"),
                                 texto(q, "ENDERECO"),    texto(q, "INSCRICAO"), texto(q, "CPF")};
}

void ConfiguraImpressoraFrete(report::TRDprint& RDprint1) {
    RDprint1.TamanhoQteLinhas = 48;
    RDprint1.TamanhoQteColunas = 100;
    RDprint1.TamanhoQteLPP = report::Seis;
    RDprint1.FonteTamanhoPadrao = report::S10cpp;
    RDprint1.TituloRelatorio = QStringLiteral("Emissão dos Fretes");
}

// Builds the line from the remark plus a labelled piece for each filled field. Each label starts
// with a blank that separates it from what precedes it; with an empty remark and NUMERO_RNTRC 123
// the text is " RNTRC 123", and the final trim removes the leading blank.
QString ObservacaoFrete(const db::DataSet& Q_Fretes) {
    QString obs = semQuebras(texto(Q_Fretes, "OBSERVACAO"));
    const auto junta = [&](const char* rotulo, const char* campo) {
        if (!vazio(Q_Fretes, campo)) obs += QString::fromLatin1(rotulo) + semQuebras(texto(Q_Fretes, campo));
    };
    junta(" RNTRC ", "NUMERO_RNTRC");
    junta(" SEGURADORA ", "SEGURADORA");
    junta(" APOLICE ", "NUMERO_APOLICE");
    junta(" AVERBACAO ", "AVERBACAO");
    // The responsible party is named only together with an insurer.
    if (!vazio(Q_Fretes, "SEGURADORA")) {
        const db::Field& responsavel = Q_Fretes.FieldByName(QStringLiteral("RESPONSAVEL_SEGURO"));
        // Null has to be told apart from 0, because code 0 is a real choice, REMETENTE.
        const QString quem = responsavel.IsNull() ? QString() : responsavelSeguro(responsavel.AsInteger());
        if (!quem.isEmpty()) obs += QStringLiteral(" RESPONSAVEL SEGURO ") + quem;
    }
    return TextoEmLinha(obs).trimmed();
}

void ImprimeFreteCTRC(report::TRDprint& rd, const db::DataSet& f, const QString& cidadeEmpresa,
                      const std::optional<PropriedadeRuralFrete>& remetente,
                      const std::optional<PropriedadeRuralFrete>& destinatario) {
    using report::comp17;
    using report::comp20;
    // The flag alone is not enough: the property must also have been found, since the lines below
    // dereference it. When either is missing, the entity's own columns are printed.
    const bool remetenteRural = f.FieldByName(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).AsInteger() == 1 && remetente;
    const bool destinatarioRural = f.FieldByName(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).AsInteger() == 1 && destinatario;

    rd.Imp(3, 77, numero(f, "NUMERO_CTRC", "000000"));
    rd.Imp(6, 79, texto(f, "CODIGO_FRETE").trimmed());
    const QDateTime emissao = f.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    // The form has separate boxes for day, month and year, cut from the fixed mask: 05/03/2024
    // gives mid(0, 2) = 05, mid(3, 2) = 03 and mid(6, 4) = 2024. An invalid date leaves an empty
    // string, and all three slices are then empty.
    const QString data = emissao.isValid() ? db::FormatDateTime(QStringLiteral("dd/mm/yyyy"), emissao) : QString();
    rd.Imp(7, 57, cidadeEmpresa.trimmed());
    rd.Imp(7, 74, data.mid(0, 2));
    rd.Imp(7, 78, data.mid(3, 2));
    rd.Imp(7, 81, data.mid(6, 4));

    // Sender.
    rd.Imp(9, 13, texto(f, "NOME_REMETENTE"));
    // For a rural sender the address line carries the property's description.
    rd.Imp(10, 13, remetenteRural ? remetente->Propriedade : texto(f, "END_REMETENTE"));
    rd.Imp(11, 13, remetenteRural ? remetente->Cidade : texto(f, "CID_REMETENTE"));
    rd.Imp(11, 65, remetenteRural ? remetente->UF : texto(f, "UF_REMETENTE"));
    rd.Imp(12, 13, remetenteRural ? remetente->CPF : texto(f, "CPF_CNPJ_REMETENTE"));
    rd.Imp(12, 61, remetenteRural ? remetente->Inscricao : texto(f, "RG_INSC_REMETENTE"));

    // Recipient: the bill's own address fields first, then the property or the entity.
    const auto doDestinatario = [&](const char* proprio, const char* entidade, const QString& daPropriedade) {
        // The bill's own column wins whenever it is not blank, even for a rural recipient.
        if (!vazio(f, proprio)) return texto(f, proprio);
        return destinatarioRural ? daPropriedade : texto(f, entidade);
    };
    rd.Imp(14, 13, texto(f, "NOME_DESTINATARIO"));
    // The property argument is evaluated before the lambda runs, so the test on destinatarioRural
    // has to stand here as well; without it an empty optional would be dereferenced.
    rd.Imp(15, 13, doDestinatario("ENDERECO_DESTINATARIO", "END_DESTIN", destinatarioRural ? destinatario->Propriedade : QString()));
    rd.Imp(16, 13, doDestinatario("CIDADE_DESTINATARIO", "CID_DESTIN", destinatarioRural ? destinatario->Cidade : QString()));
    rd.Imp(16, 65, doDestinatario("UF_DESTINATARIO", "UF_DESTIN", destinatarioRural ? destinatario->UF : QString()));
    // The document and registration have no column of their own on the bill, so the choice is just
    // between property and entity.
    rd.Imp(17, 13, destinatarioRural ? destinatario->CPF : texto(f, "CPF_CNPJ_DESTINATARIO"));
    rd.Imp(17, 61, destinatarioRural ? destinatario->Inscricao : texto(f, "RG_INSC_DESTINATARIO"));

    // Consignee.
    rd.ImpF(19, 8, texto(f, "NOME_CONSIGNATARIO").left(48), comp17);
    rd.ImpF(20, 8, texto(f, "ENDERECO_CONSIGNATARIO").left(48), comp17);
    rd.ImpF(21, 8, texto(f, "CIDADE_CONSIGNATARIO").left(48) + QStringLiteral(" - ") + texto(f, "UF_CONSIGNATARIO"), comp17);
    // Marks one of two boxes: QUEMPAGA 0 puts the X at column 15, any other value at column 26.
    rd.Imp(22, f.FieldByName(QStringLiteral("QUEMPAGA")).AsInteger() == 0 ? 15 : 26, QStringLiteral("X"));
    QString documentos;
    if (!vazio(f, "CPF_CNPJ_CONSIGNATARIO")) documentos = QStringLiteral("CNPJ:") + texto(f, "CPF_CNPJ_CONSIGNATARIO");
    if (!vazio(f, "RG_INSC_CONSIGNATARIO")) documentos += QStringLiteral(" I.E.:") + texto(f, "RG_INSC_CONSIGNATARIO");
    if (!documentos.isEmpty()) rd.ImpF(23, 18, documentos, comp17);
    rd.Imp(23, 77, numero(f, "NUMERO_CTRC", "000000"));

    // The goods carried.
    rd.Imp(27, 5, texto(f, "DESCRICAO_NATUREZA"));
    rd.Imp(27, 20, numero(f, "QTDE_VOLUMES", "0"));
    rd.Imp(27, 29, texto(f, "ESPECIE"));
    rd.Imp(27, 47, numero(f, "PESO_FATURA", "0.00"));
    rd.Imp(27, 57, texto(f, "M3_LITROS"));
    rd.Imp(27, 62, numero(f, "NOTA_SAIDA_TRANSPORTADA", "000000"));
    // Right-aligned so that the last decimal stays at column 83 whatever the size of the total.
    impFim(rd, 27, 83, numero(f, "TOTAL_FATURA", "0.00"));

    // The vehicle.
    rd.Imp(31, 5, texto(f, "MARCA_VEICULO"));
    rd.Imp(31, 25, texto(f, "PLACA"));
    impFim(rd, 31, 55, texto(f, "CIDADE_PLACA"));
    impFim(rd, 31, 79, texto(f, "UF_PLACA"));

    // The freight's values; the ICMS only when the bill has a rate.
    rd.ImpF(35, 5, numero(f, "PESO_FRETE", "0.00"), comp17);
    rd.Imp(35, 16, numero(f, "VALOR_SUBTOTAL", "0.00"));
    rd.ImpF(35, 26, numero(f, "VALOR_SEC_CAT", "0.00"), comp17);
    rd.ImpF(35, 29, numero(f, "VALOR_DESPESAS", "0.00"), comp17);
    rd.ImpF(35, 32, numero(f, "VALOR_PEDAGIO", "0.00"), comp17);
    rd.ImpF(35, 35, numero(f, "VALOR_OUTROS", "0.00"), comp17);
    rd.Imp(35, 44, numero(f, "VALOR_TOTAL", "0.00"));
    if (f.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat() > 0) {
        rd.Imp(35, 59, numero(f, "BASE_CALCULO", "0.00"));
        rd.Imp(35, 68, numero(f, "ALIQUOTA", "0.0"));
        rd.Imp(35, 79, numero(f, "VALOR_ICMS", "0.00"));
    }
    rd.Imp(38, 6, texto(f, "CIDADE_COLETA"));
    rd.Imp(38, 46, texto(f, "CIDADE_ENTREGA"));

    // The remark block at eight lines per inch: 54 characters on line 40, then six
    // slices of 56; what passes character 390 is left out.
    const QString obs = ObservacaoFrete(f);
    // The line spacing belongs to the printer object, so the old value is kept and put back;
    // otherwise the next bill would start at eight lines per inch.
    const report::TLinhasPorPolegada antes = rd.TamanhoQteLPP;
    rd.TamanhoQteLPP = report::Oito;
    rd.ImpF(40, 59, obs.mid(0, 54), comp20);
    // The slices start at 54, 110, 166, 222, 278 and 334, and the last ends at character 389,
    // counting from 0. Beyond the end of the text mid gives an empty string, so a short remark
    // needs no test.
    for (int fatia = 0; fatia < 6; ++fatia) rd.ImpF(41 + fatia, 57, obs.mid(54 + 56 * fatia, 56), comp20);
    rd.TamanhoQteLPP = antes;
}

void ImprimeFreteCTRC(report::TRDprint& RDprint1, db::Database& base, const db::DataSet& Q_Fretes, const QString& cidadeEmpresa) {
    // Asks the database only when the flag is 1 and the key is filled, so an ordinary bill costs
    // no query. Every nullopt, including a key that matches no property, makes the layout fall
    // back to the entity's columns.
    const auto propriedade = [&](const char* flag, const char* chave) -> std::optional<PropriedadeRuralFrete> {
        if (Q_Fretes.FieldByName(QString::fromLatin1(flag)).AsInteger() != 1) return std::nullopt;
        const db::Field& id = Q_Fretes.FieldByName(QString::fromLatin1(chave));
        if (id.IsNull()) return std::nullopt;
        return BuscaPropriedadeRural(base, id.AsFloat());
    };
    ImprimeFreteCTRC(RDprint1, Q_Fretes, cidadeEmpresa, propriedade("PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE"),
                     propriedade("PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO"));
}

// Bill, items and invoices are inner joins, so a manifest without items yields no row, while an
// invoice whose company or client is missing is still listed. The item key as second sort column
// keeps the order fixed when an invoice number repeats.
QStringList SqlRelatorioManifesto() {
    return {
        QStringLiteral("SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, NS.NOTA_SAIDA, NS.SERIE SERIE_NOTA,"),
        QStringLiteral("       NS.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, C.RAZAO_SOCIAL CLIENTE,"),
        QStringLiteral("       E.RAZAO_SOCIAL EMPRESA, M.OBSERVACAO, E.CIDADE CIDADE_EMPRESA"),
        QStringLiteral("  FROM ORBEX_PEC.MANIFESTO_CARGA M"),
        QStringLiteral("  JOIN ORBEX_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA"),
    };
}

void ConfiguraImpressoraManifesto(report::TRDprint& RDprint) {
    RDprint.TamanhoQteLinhas = 51;
    RDprint.TamanhoQteColunas = 170;
    RDprint.TamanhoQteLPP = report::Seis;
    RDprint.FonteTamanhoPadrao = report::S20cpp;
    RDprint.TituloRelatorio = QStringLiteral("Manifesto de Carga");
}

// Reads the dataset forward from its current row and leaves it on the last one. The date comes in
// as a parameter, so header and footer of every page agree even if the print runs past midnight.
int ImprimeManifestoCarga(report::TRDprint& rd, db::DataSet& r, const QString& cidadeEmpresa, const QDate& hoje, bool negrito) {
    // The bold flag is combined into both condensed fonts here, so the lines below need no test of
    // negrito.
    const report::TFontesRDprint b = negrito ? report::negrito : report::normal;
    const report::TFontesRDprint c17 = report::comp17 | b;
    const report::TFontesRDprint c12 = report::comp12 | b;
    const QString dia = db::FormatDate(QStringLiteral("dd"), hoje);
    const QString mes = MesExtenso(hoje.month()).toUpper();
    const QString ano = db::FormatDate(QStringLiteral("yyyy"), hoje);

    // Takes plate, city and manifest number from the row the dataset is on when it is called,
    // which is the first row of the page.
    const auto cabecalho = [&] {
        rd.ImpF(0, 1, QStringLiteral(" "), c17);
        rd.ImpF(1, 1, QStringLiteral(" "), c12);
        rd.ImpF(3, 60, QStringLiteral("PLACA:"), c17);
        rd.ImpF(3, 68, texto(r, "PLACA"), c17);
        rd.ImpF(4, 123, texto(r, "CIDADE_EMPRESA"), c17);
        rd.ImpF(4, 151, numero(r, "NUMERO_MANIFESTO", "000000"), c12);
        rd.ImpF(5, 122, dia, c17);
        rd.ImpF(5, 125, QStringLiteral("DE"), c17);
        rd.ImpF(5, 128, mes, c17);
        rd.ImpF(5, 141, QStringLiteral("DE"), c17);
        rd.ImpF(5, 144, ano, c17);
    };
    const auto rodape = [&] {
        rd.ImpF(45, 2, texto(r, "OBSERVACAO"), c17);
        rd.ImpF(45, 114, cidadeEmpresa.trimmed(), c17);
        rd.ImpF(45, 131, QStringLiteral(" / "), c17);
        rd.ImpF(45, 134, dia, c17);
        rd.ImpF(45, 137, QStringLiteral("DE"), c17);
        rd.ImpF(45, 140, mes, c17);
        rd.ImpF(45, 150, QStringLiteral("DE"), c17);
        rd.ImpF(45, 153, ano, c17);
    };

    // Without rows nothing is printed, neither header nor footer, and the caller gets 0.
    if (r.Eof()) return 0;
    int linhas = 0;
    int linha = 9;
    bool cabecalhoPendente = true;
    while (!r.Eof()) {
        if (cabecalhoPendente) {
            cabecalho();
            cabecalhoPendente = false;
        }
        rd.ImpF(linha, 2, numero(r, "NUMERO_CTRC", "0"), c17);
        rd.ImpF(linha, 17, texto(r, "SERIE_CONHECIMENTO"), c17);
        rd.ImpF(linha, 25, numero(r, "NOTA_SAIDA", "0"), c17);
        rd.ImpF(linha, 39, texto(r, "SERIE_NOTA"), c17);
        impFim(rd, linha, 58, numero(r, "VALOR_TOTAL", "0.00"), c17);
        rd.ImpF(linha, 65, texto(r, "EMPRESA"), c17);
        rd.ImpF(linha, 115, texto(r, "CLIENTE"), c17);
        ++linhas;
        ++linha;
        // The footer closes a full page; the next row opens the next with its header.
        if (linha > 41) {
            rodape();
            rd.Novapagina();
            linha = 9;
            cabecalhoPendente = true;
        }
        r.Next();
    }
    // The footer's remark is the last row's.
    r.Last();
    rodape();
    return linhas;
}

// The printer is opened first and the query runs inside the try block, so a database error also
// ends the print job instead of leaving it open.
ResultadoManifesto ImprimeManifestosFrete(report::TRDprint& rd, db::Database& base, double idFrete,
                                          std::optional<double> idManifesto, const QString& cidadeEmpresa,
                                          const QDate& hoje, bool negrito) {
    ResultadoManifesto resultado;
    db::Query Q_Relatorio(base);
    Q_Relatorio.SQL = SqlRelatorioManifesto();
    Q_Relatorio.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(idFrete);
    rd.Abrir();
    try {
        Q_Relatorio.Open();
        resultado.linhas = ImprimeManifestoCarga(rd, Q_Relatorio, cidadeEmpresa, hoje, negrito);
        Q_Relatorio.Close();
        rd.Fechar();
    } catch (...) {
        // A failed run is given up with Abandonar in place of Fechar, and the rethrow skips the
        // update below, so no manifest is marked for it.
        rd.Abandonar();
        throw;
    }
    resultado.enviado = rd.Enviado();
    // When the job was not completed, the result still tells how many rows were laid out, while
    // marcados stays 0.
    if (!resultado.enviado) return resultado;
    // A cancelled manifest stays cancelled: printing its bill's pages again does not
    // undo the cancellation (Liberar does, with its question).
    db::Query Q_Imprime(base);
    // idManifesto narrows only the marking; the query above selects by freight bill, so the pages
    // show the items of all its manifests either way.
    if (idManifesto) {
        // A manifest already at 'I' meets the condition again on a reprint. A null SITUACAO does
        // not, because in SQL a comparison with null is not true.
        Q_Imprime.SQL = {QStringLiteral("UPDATE ORBEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'"),
                         QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :ID AND SITUACAO <> 'C'")};
        Q_Imprime.ParamByName(QStringLiteral("ID")).SetAsFloat(*idManifesto);
    } else {
        Q_Imprime.SQL = {QStringLiteral("UPDATE ORBEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'"),
                         QStringLiteral(" WHERE ID_FRETE_CTRC = :ID AND SITUACAO <> 'C'")};
        Q_Imprime.ParamByName(QStringLiteral("ID")).SetAsFloat(idFrete);
    }
    Q_Imprime.ExecSQL();
    resultado.marcados = Q_Imprime.RowsAffected();
    return resultado;
}

}  // namespace freight

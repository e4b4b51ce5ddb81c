/*
 * Lays out the weighing report on an RDprint document from three reads of its source: header,
 * carcass list and product summary. A composing object holds the print position (line, column
 * offset, rows in the current column), and its steps share it, so they run in the order header,
 * list, summary. The list fills a left column, then a right one, and a page break returns to the
 * left column under a fresh header. One entry point writes into a document that is already open;
 * the other hands the composition to ImprimeEmMoldura.
 */
#include "src/weighing/U_RelatorioPesagens.h"

#include "platform/data/Format.h"
#include "src/frame/Rotinas.h"
#include "src/weighing/U_RomaneioPesagemEmail.h"

namespace weighing {

namespace {

constexpr int kLinhasColuna = 56;  // lines 9 to 64 of each column

// The document is borrowed, not owned. Instances outlive a print, so compor sets the whole state
// again before anything is written.
class ComposicaoRelatorio {
public:
    // `arquivo`: the pages go to a text file, where each character takes one
    // column; the left column's rows (46 characters) would lose their totals
    // under a right column at 41, so there the right column starts after them.
    void compor(report::TRDprint& rd, FonteRelatorioPesagens& fonte, bool arquivo, bool cabecasInteiras) {
        rd_ = &rd;
        cab_ = fonte.cabecalho();
        mascaraCabecas_ = cabecasInteiras ? QStringLiteral("0000") : QStringLiteral("0000.0");
        offsetDireita_ = arquivo ? 47 : 40;
        offset_ = 0;
        contador_ = 1;
        direita_ = false;
        cabecalho();
        lista(fonte.carcacas());
        resumo(fonte.resumo());
    }

private:
    void cabecalho() {
        linha_ = 1;
        rd_->ImpF(1, 20, QStringLiteral("RELATORIO DE PESAGENS"), report::expandido);
        rd_->Imp(3, 1, QStringLiteral("DATA......:"));
        rd_->Imp(3, 14, db::FormatDate(QStringLiteral("dd/mm/yyyy"), cab_.dataAbate));
        rd_->Imp(3, 60, QStringLiteral("LOTE...:"));
        rd_->Imp(3, 70, db::FormatFloat(QStringLiteral("0000"), cab_.lote));
        rd_->Imp(4, 1, QStringLiteral("FORNECEDOR:"));
        rd_->Imp(4, 14, cab_.assessor);
        rd_->Imp(4, 60, QStringLiteral("INICIO.:"));
        rd_->Imp(4, 70, cab_.horaInicio);
        rd_->Imp(5, 1, QStringLiteral("PECUARISTA:"));
        rd_->Imp(5, 14, cab_.pecuarista);
        if (!cab_.horaFim.isEmpty()) {
            rd_->Imp(5, 60, QStringLiteral("TERMINO:"));
            rd_->Imp(5, 70, cab_.horaFim);
        }
        linha_ = 6;
    }

    void verificaPagina() {
        if (linha_ < 64) return;
        rd_->Novapagina();
        linha_ = 1;
        rd_->Imp(1, 1, QString());
        linha_ = 2;
        contador_ = 1;
        offset_ = 0;
        direita_ = false;
        cabecalho();
    }

    void lista(const std::vector<CarcacaRelatorio>& carcacas) {
        const int n = static_cast<int>(carcacas.size());
        // Left column rows when the list fits one page, the odd one going left: 5 carcasses split
        // into 3 and 2. Above 112 carcasses this is at least 57, which contador_ cannot exceed in
        // a column of 56 rows, so the other two switch conditions decide.
        const int metade = n / 2 + n % 2;
        const int porPagina = 2 * kLinhasColuna;
        const int paginas = (n + porPagina - 1) / porPagina;
        // r is the row count of the last page and divisao the index of the last carcass in its
        // left column. With 150 carcasses there are 2 pages, r = 150 - 112 = 38 and divisao = 150
        // - 19 = 131: page two has 113 to 131 on the left and 132 to 150 on the right.
        const int r = n - (paginas - 1) * porPagina;
        const int divisao = n - r / 2;
        contador_ = 1;
        offset_ = 0;
        direita_ = false;
        int fechamento = 0;
        int indice = 1;
        for (const CarcacaRelatorio& c : carcacas) {
            if (contador_ == 1) {
                linha_ = 6;
                rd_->Imp(6, offset_ + 1, RepeteCaractere('=', 40));
                rd_->ImpF(7, offset_ + 1, QStringLiteral("SEQ  PRODUTO             PESO KGS"), report::comp17);
                rd_->Imp(8, offset_ + 1, RepeteCaractere('=', 40));
                linha_ = 9;
            }
            // left(20) cuts a longer product text but does not pad a shorter one, so the weights
            // line up only if the source delivers 20 characters.
            rd_->ImpF(linha_, offset_ + 1,
                      db::FormatFloat(QStringLiteral("000"), c.numeroCarcaca) + QStringLiteral("  ") +
                          c.especie.left(20) + db::FormatFloat(QStringLiteral("000.0"), c.peso) +
                          QStringLiteral(" + ") + db::FormatFloat(QStringLiteral("000.0"), c.peso2) +
                          QStringLiteral(" = ") + db::FormatFloat(QStringLiteral("000.0"), c.total),
                      report::comp17);
            ++contador_;
            if (!direita_ && (contador_ > metade || linha_ >= 64 || indice == divisao)) {
                fechamento = linha_ + 1;
                linha_ = 8;
                contador_ = 1;
                offset_ = offsetDireita_;
                direita_ = true;
            }
            verificaPagina();
            ++linha_;
            ++indice;
        }
        // Without weighings there is no column switch: the rule goes under the header.
        if (fechamento == 0) fechamento = 6;
        rd_->Imp(fechamento, 1, RepeteCaractere('=', 80));
        linha_ = fechamento;
    }

    void linhaValores(const QString& rotulo, double quantidade, double peso, double media) {
        rd_->ImpF(linha_, 1, rotulo, report::comp17);
        rd_->ImpF(linha_, 25, db::FormatFloat(mascaraCabecas_, quantidade), report::comp17);
        rd_->ImpF(linha_, 41, db::FormatFloat(QStringLiteral("00000.0"), peso), report::comp17);
        rd_->ImpF(linha_, 60, db::FormatFloat(QStringLiteral("0000.0"), media), report::comp17);
    }

    // Takes four lines and leaves linha_ on the first free one, whereas linhaValores does not move
    // linha_ at all.
    void tituloSecao(int coluna, const QString& titulo) {
        rd_->ImpF(linha_, coluna, titulo, report::expandido);
        ++linha_;
        rd_->Imp(linha_, 1, RepeteCaractere('=', 80));
        ++linha_;
        rd_->ImpF(linha_, 1, QStringLiteral("TIPO"), report::comp17);
        rd_->ImpF(linha_, 21, QStringLiteral("QTD.ANIMAIS"), report::comp17);
        rd_->ImpF(linha_, 41, QStringLiteral("PESO KGS"), report::comp17);
        rd_->ImpF(linha_, 60, QStringLiteral(" MEDIA"), report::comp17);
        ++linha_;
        rd_->Imp(linha_, 1, RepeteCaractere('=', 80));
        ++linha_;
    }

    // The rows of a section must arrive together: linhaSecao counts them and the subtotal follows
    // when the count equals totalLinha, so a section of 3 rows closes after its third. The 0 set
    // there becomes 1 again at the end of the loop.
    void resumo(const std::vector<ResumoRelatorio>& linhas) {
        verificaPagina();
        ++linha_;
        offset_ = 0;
        int linhaSecao = 1;
        int indice = 1;
        bool normais = false, condenados = false;
        const int ultima = static_cast<int>(linhas.size());
        for (const ResumoRelatorio& r : linhas) {
            verificaPagina();
            if (r.condenado && !condenados) {
                tituloSecao(10, QStringLiteral("RESUMO DE ANIMAIS SEQUESTRADOS"));
                condenados = true;
            } else if (!r.condenado && !normais) {
                tituloSecao(20, QStringLiteral("RESUMO DE PESAGENS"));
                normais = true;
            }
            linhaValores(r.especie, r.quantidade, r.peso, r.media);
            if (r.totalLinha == linhaSecao) {
                ++linha_;
                rd_->Imp(linha_, 1, RepeteCaractere('-', 80));
                ++linha_;
                linhaValores(QStringLiteral("TOTAIS:"), r.quantidadeGrupo, r.pesoGrupo, r.mediaGrupo);
                ++linha_;
                rd_->Imp(linha_, 1, RepeteCaractere('=', 80));
                linhaSecao = 0;
            }
            // Breaks one line earlier than verificaPagina would by itself; it tests for 64, hence
            // the assignment.
            if (linha_ + 1 >= 64) {
                linha_ = 64;
                verificaPagina();
            }
            // Every row carries the overall sums, so they are taken from the last one; an empty
            // summary prints no grand total.
            if (ultima == indice) {
                ++linha_;
                linhaValores(QStringLiteral("TOTAL GERAL:"), r.quantidadeTotal, r.pesoTotal, r.mediaTotal);
                ++linha_;
                rd_->Imp(linha_, 1, RepeteCaractere('*', 80));
            }
            ++linhaSecao;
            ++linha_;
            ++indice;
        }
    }

    report::TRDprint* rd_ = nullptr;
    CabecalhoRelatorioPesagens cab_;
    QString mascaraCabecas_;
    int offsetDireita_ = 40;
    int linha_ = 1;
    int offset_ = 0;
    int contador_ = 1;
    bool direita_ = false;
};

ComposicaoRelatorio g_relatorio;
ComposicaoRelatorio g_relatorioEmail;

}  // namespace

void ImprimeRelatorioPesagens(report::TRDprint& rdprint, FonteRelatorioPesagens& fonte) {
    g_relatorio.compor(rdprint, fonte, false, false);
}

void ImprimeRelatorioPesagensEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                   FonteRelatorioPesagens& fonte) {
    // The right column moves only for a text file, hence the negated paraImpressora; the last
    // argument prints head counts without a decimal. The lambda captures by reference, so it has
    // to run before ImprimeEmMoldura returns.
    ImprimeEmMoldura(rdprint, paraImpressora, arquivo, 80, false,
                     [&] { g_relatorioEmail.compor(rdprint, fonte, !paraImpressora, true); });
}

}  // namespace weighing

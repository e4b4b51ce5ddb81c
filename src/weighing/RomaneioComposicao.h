#pragma once

// The weighing romaneio's page composition, shared by the printer of the order
// editor, its e-mail form and its form without destination. Each of those units
// keeps its own instance (its module state) and sets it afresh at every call.

#include "platform/report/RDprint.h"
#include "src/weighing/RomaneioDados.h"

namespace weighing {

enum class VarianteRomaneio {
    Padrao,      // the order editor's romaneio: destination and sequence in the header
    Email,       // to a printer or a text file: whole head counts, no thousands separator
    SemDestino,  // without the destination line and the lot sequence
};

class ComposicaoRomaneio {
public:
    // Composes the whole slip into the open document of `rd`. `faixa` carries the
    // range in and out: the order editor's last weighing set by the dispatch (0:
    // taken from the list), and the first one set here.
    void compor(report::TRDprint& rd, FonteRomaneio& fonte, VarianteRomaneio variante, FaixaPesagens& faixa);

    // The priced romaneio (layout L), on the same state and page check.
    void comporPreco(report::TRDprint& rd, FonteRomaneio& fonte, FaixaPesagens& faixa);

private:
    void verificaPagina();
    void imp(int coluna, const QString& texto);
    void cabecalho(const QString& empresa);
    void pesagem(const PesagemLinha& p);
    void linhaTotaisEspecie(const Totalizacao& t, const QString& formatoTotal);
    void cabecalhoTabela(const QString& titulos);
    void blocosEspecie();
    void layoutD();
    void resumo();

    report::TRDprint* rd_ = nullptr;
    FonteRomaneio* fonte_ = nullptr;
    VarianteRomaneio variante_ = VarianteRomaneio::Padrao;
    FaixaPesagens faixa_;
    QString layout_;
    int linha_ = 1;
    int offset_ = 0;
    bool par_ = false;
    int unicas_ = 0;
};

}  // namespace weighing

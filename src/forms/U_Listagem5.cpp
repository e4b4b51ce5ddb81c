#include "src/forms/U_Listagem5.h"

#include <memory>

#include "platform/data/Field.h"
#include "platform/ui/DBGrids.h"

#include "src/forms/BaseForms.h"
#include "src/forms/U_Listagem.h"

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

bool listagem5Numerico(const db::Field* campo) {
    return campo != nullptr &&
           (campo->DataType() == db::FieldType::Integer || campo->DataType() == db::FieldType::Float);
}

// Keeps the unit's form variable on the listing being built, and clears it with the
// listing.
template <class Listagem>
class Listagem5Instancia {
public:
    explicit Listagem5Instancia(Listagem*& variavel) : variavel_(variavel), listagem_(new Listagem) {
        variavel_ = listagem_.get();
    }
    ~Listagem5Instancia() { variavel_ = nullptr; }
    Listagem5Instancia(const Listagem5Instancia&) = delete;
    Listagem5Instancia& operator=(const Listagem5Instancia&) = delete;
    Listagem& operator*() const { return *listagem_; }

private:
    Listagem*& variavel_;
    std::unique_ptr<Listagem> listagem_;
};

template <class Listagem>
void listagem5Mostra(Listagem*& variavel, ui::TDBGrid& grade, const QString& titulo) {
    Listagem5Instancia<Listagem> listagem(variavel);
    (*listagem).CriaRelatorio(&grade);
    (*listagem).QRLabel1().text = titulo;
    (*listagem).Preview();
}

// What the browse lists' Imprime button reaches: the older list prints its grid with
// the older listing.
void listagem5AbreDaGrade(ui::TDBGrid& grade, const QString& titulo, bool listagemAntiga) {
    if (listagemAntiga)
        listagem5Mostra(F_Listagem, grade, titulo);
    else
        listagem5Mostra(F_Listagem5, grade, titulo);
}

const bool listagem5Registrada = [] {
    forms::RegistraListagem(&listagem5AbreDaGrade);
    return true;
}();

}  // namespace

// The forms library asks the linker for this symbol (src/forms/CMakeLists.txt), so the
// registration above is linked into every program that has the browse lists.
extern "C" bool orbex_forms_listagem_registrada() { return listagem5Registrada; }

TF_Listagem5::TF_Listagem5()
    : DetailBand1(QuickRep.addSection(nullptr, QStringLiteral("Listagem")).detail),
      ColumnHeaderBand1(QuickRep.sections.front().columnHeader),
      Listagem(QuickRep.sections.front()) {
    DetailBand1.name = QStringLiteral("DetailBand1");
    DetailBand1.kind = report::BandKind::Detail;
    ColumnHeaderBand1.name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1.kind = report::BandKind::ColumnHeader;
    ColumnHeaderBand1.background = QColor(192, 192, 192);
    QRShape2().visible = false;
    ShapeRodape().visible = false;
}

void TF_Listagem5::CriaRelatorio(ui::TDBGrid* Grid) {
    Listagem.dataSet = Grid != nullptr ? Grid->DataSet() : nullptr;
    if (Listagem.dataSet == nullptr) return;
    // Only what the user sees in the grid goes on paper: a hidden column may hold what
    // the screen keeps out of view.
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const ui::TColumn& coluna = *Grid->Columns(i);
        if (!coluna.Visible()) continue;
        forms::ColunaListagem item;
        item.titulo = coluna.TitleCaption();
        item.campo = coluna.FieldName();
        item.largura = coluna.Width();
        item.formato = coluna.DisplayFormat();
        const Qt::Alignment alinhamento = listagem5Numerico(coluna.Field()) ? Qt::AlignRight : Qt::AlignLeft;
        item.alinhamentoTitulo = alinhamento;
        item.alinhamentoTexto = alinhamento;
        forms::AdicionaColunaListagem(*this, Listagem, item);
    }
}

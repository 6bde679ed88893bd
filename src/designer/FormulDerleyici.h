#pragma once
// The one reading of a formula's tokens (TBLFORMULDETAY), for the formula editor's nesting check
// and for both ways a run computes a formula:
//   * in the detail section, per row: the tokens become an SQL expression over the run tables
//     (TBLTOPLANAMAZ1, TBLTOPLANAMAZ2, TBLTOPLANABILIR1), summed per person when rows are summed;
//   * in the other sections, once: every operand is a value and the expression is computed alone.
// Every number of the expression (a constant, a screen input, a field of one value for the whole
// run, a nested formula's value) is a bound "?" parameter; a field column is "fld" + a catalogue
// number checked against the run's own definitions. A formula met twice on one path of nested
// formulas makes the result invalid (the editor refuses such a formula; a run prints it empty in
// the detail and 0 elsewhere). In the sections a nested formula is computed on its own and enters
// the expression as its value, so one that fails counts 0 and the rest of the expression stands.

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "designer/DizaynKayitlari.h"

namespace Dizayn {

class FormulDerleyici {
 public:
  // The tokens of a formula in their order; nullopt when there is no such formula.
  using OgeOkuyucu = std::function<std::optional<QList<clsFormulDetay>>(qint32 formulNo)>;
  // The single value of a catalogue field for the whole run (a number, a text or empty).
  using SahaDegeri = std::function<QVariant(qint32 sahaNo)>;
  // The value typed for a screen input (as typed); nullopt when there is no such input.
  using GirisDegeri = std::function<std::optional<QString>(qint32 girisNo)>;
  // The table of a per-person or amount field's column ("TBLTOPLANAMAZ1" ...), empty when the
  // number has no such column.
  using SutunTablosu = std::function<QString(qint32 sahaNo)>;
  // The value of a nested formula in a section, computed on its own (0 when it cannot be).
  using IcFormulDegeri = std::function<double(qint32 formulNo)>;

  struct Sonuc {
    bool gecerli = true;
    QString ifade;
    QVariantList degerler;  // for the "?" of ifade, in order
  };

  explicit FormulDerleyici(OgeOkuyucu ogeler, SahaDegeri sahaDegeri = {}, GirisDegeri girisDegeri = {},
                           SutunTablosu sutunTablosu = {});

  // The detail expression of formula `no`: "(...)", or "SUM((...))" when summed. Invalid for a
  // formula that does not exist, that nests itself, or that names a field of the per-person or
  // amount ranges without a column.
  Sonuc DetayIfadesi(qint32 no, bool toplanmis) const;
  // The expression of formula `no` with every operand bound, for "SELECT (expr) FROM ...": a
  // nested formula is the value `icFormul` gives for it. Invalid for a formula that does not exist
  // or whose operand is a text that is no number (an empty one counts 0).
  Sonuc BolumIfadesi(qint32 no, const IcFormulDegeri& icFormul) const;

  // True when formula `no`, with the tokens `ogeler` in place of its stored ones, reaches itself
  // or another formula twice on one path through kind-8 tokens.
  bool IcIceMi(qint32 no, const QList<clsFormulDetay>& ogeler) const;

  // The number a value stands for: numbers as they are, texts in the regional or the plain form;
  // an empty text or Null is 0; nullopt for a text that is no number.
  static std::optional<double> Sayi(const QVariant& deger);

 private:
  bool derle(qint32 no, bool detay, QSet<qint32>& yol, QString& ifade, QVariantList& degerler,
             const IcFormulDegeri* icFormul = nullptr) const;
  bool tekrarli(qint32 no, const QList<clsFormulDetay>& ogeler, QSet<qint32>& yol) const;

  OgeOkuyucu ogeler_;
  SahaDegeri sahaDegeri_;
  GirisDegeri girisDegeri_;
  SutunTablosu sutunTablosu_;
};

}  // namespace Dizayn

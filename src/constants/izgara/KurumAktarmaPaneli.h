#pragma once
// The contents of the "Diğer Kurumlara Bilgi Aktarma" panel the constants screens use to copy a
// month's constants to other institutions: the month label, the institutions grid "vaSpread1"
// (number / name / tick; a click or Space turns the tick, Space then moves to the next row), the
// "Tüm Aylar Aktarılsın" box, the progress bar, the label of the institution being copied and
// the buttons "Tümü İşaretli", "Tümü İşaretsiz", "&AKTAR" and "ÇIKIŞ".
//
// The panel does no copying and asks nothing: the form keeps its frame (caption, position), its
// questions and its copy, and listens to aktarIstendi / cikisIstendi.
//
//   KurumAktarmaAyarlari a;
//   a.adlar = {...object names the form's callers know...};
//   kurumlar_ = new SabitIzgara::KurumAktarmaPaneli(a, cerceve);
//   connect(kurumlar_, &SabitIzgara::KurumAktarmaPaneli::aktarIstendi, this, &Form::aktar);
//   kurumlar_->setAyMetni(Module_Ortak::AyAdiGetir(ay));
//   kurumlar_->doldur();                       // throws DbError
//   for (const auto& k : kurumlar_->isaretliKurumlar()) ...

#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace mvx::grid {
class GridView;
}

namespace SabitIzgara {

// The grid shows at least this many rows.
inline constexpr int kKurumEnAzSatir = 20;

// The object names of the panel's controls (the grid is always "vaSpread1").
struct KurumAktarmaAdlari {
  QString ayEtiketi;
  QString tumAylar;
  QString ilerleme;
  QString aktarilanKurum;  // empty: the panel shows no label of the institution being copied
  QString tumuIsaretli;
  QString tumuIsaretsiz;
  QString aktar;
  QString cikis;
};

// Where doldur() puts an institution.
enum class KurumSatiri {
  Sirali,            // one row after the other in number order
  NumarasininSatiri  // in the row of its number (numbers below 1 left out); the grid grows to
                     // hold the highest number and every row's tick starts as "0"
};

struct KurumAktarmaAyarlari {
  KurumAktarmaAdlari adlar;
  KurumSatiri satir = KurumSatiri::Sirali;
  bool dugmelerVarsayilanOlabilir = true;  // false: no button answers Enter as the default
};

// A ticked row of the grid.
struct SeciliKurum {
  int no = 0;
  QString ad;
  QString kimlik;  // its identity as the grid listed it (empty: known by its name)
};

class KurumAktarmaPaneli : public QWidget {
  Q_OBJECT

 public:
  explicit KurumAktarmaPaneli(const KurumAktarmaAyarlari& ayarlar, QWidget* parent = nullptr);

  mvx::grid::GridView* izgara() const { return izgara_; }

  // Fills the grid from Okullar of durum().SabitDb (number order) with every tick cleared, at
  // least kKurumEnAzSatir rows. Throws DbError (the rows read until then stay).
  void doldur();

  void setAyMetni(const QString& metin);
  bool tumAylar() const;

  // The ticked rows that hold a number, top to bottom.
  std::vector<SeciliKurum> isaretliKurumlar() const;

  // Range 0 .. max(1, hedefSayisi), value 0.
  void ilerlemeBaslat(int hedefSayisi);
  void ilerlemeSifirla();  // value 0
  void ilerle();           // value + 1
  void setIlerlemeMetni(const QString& metin);  // the text shown on the bar
  void setAktarilanKurum(const QString& ad);    // the label of the institution being copied

 signals:
  void aktarIstendi();
  void cikisIstendi();

 private:
  void hepsiniIsaretle(bool isaretli);

  KurumSatiri satir_;
  QHash<int, QString> kimlikler_;  // the listed institutions' identities by number
  mvx::grid::GridView* izgara_ = nullptr;
  QLabel* ayEtiketi_ = nullptr;
  QCheckBox* tumAylar_ = nullptr;
  QProgressBar* ilerleme_ = nullptr;
  QLabel* aktarilanKurum_ = nullptr;
};

}  // namespace SabitIzgara

// The binding between the coefficient screens' boxes and the Sabit_Bilgiler columns.

#include "constants/katsayi/KatsayiAlanlari.h"

#include <QEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <stdexcept>

#include "common/Okuyucular.h"
#include "platform/ui/EntrySelection.h"
#include "platform/ui/FieldWidth.h"
#include "platform/message/MessageService.h"
#include "platform/ui/NumberEdit.h"
#include "common/DonemKancalari.h"

namespace Katsayi {

using mvx::ui::NumberEdit;
using Sabitler::SabitBilgileri;

// Turns box text into a state plus a value. The value means something only with Gecerli; the other
// three states carry 0, so a caller must test durum first, or an empty or refused box passes for a
// real zero.
SayiOkuma SayiOku(const QString& metin, int ondalik) {
  constexpr double kSinir = 1e15;
  // An amount box reads with two decimals first: there "1.234" is one thousand two hundred
  // thirty-four; more decimals only when the text has them ("0,0759"). A coefficient box (more
  // than four decimals) reads with its own, so "1.234" alone is refused there as ambiguous.
  constexpr int kTutarOndaligi = 4;
  NumberEdit::Result r =
      NumberEdit::read(metin, ondalik > kTutarOndaligi ? ondalik : std::min(ondalik, 2), -kSinir, kSinir);
  // Only an Invalid first reading gets a second try with the wider count. A Misread one is final,
  // so extra decimals cannot turn a refused text into an accepted number.
  if (r.reading == NumberEdit::Reading::Invalid && ondalik > 2 && ondalik <= kTutarOndaligi)
    r = NumberEdit::read(metin, ondalik, -kSinir, kSinir);
  switch (r.reading) {
    case NumberEdit::Reading::Empty: return {SayiOkuma::Bos, 0};
    case NumberEdit::Reading::Valid: return {SayiOkuma::Gecerli, r.value};
    case NumberEdit::Reading::Misread: return {SayiOkuma::Yanlis, 0};
    default: return {SayiOkuma::Okunamaz, 0};
  }
}

// Trailing zeros go only behind a decimal comma: "12,5000" becomes "12,5" and "100,0000" becomes
// "100". Without the comma test, a plain "100" would shrink to "1".
QString DuzTutar(const Para& tutar) {
  QString s = tutar.toRegionalText(4, false);
  if (s.contains(QLatin1Char(','))) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char(','))) s.chop(1);
  }
  return s;
}

QString Tutar2(double deger) { return Para::fromDoubleBankers(deger).roundHalfAwayFromZero(2).toRegionalText(2, true); }

namespace {

QString katsayiMetni(double d, int ondalik) {
  // QString::number writes a point whatever the locale, so the comma is put in by hand. Trailing
  // zeros stay, unlike in DuzTutar.
  return QString::number(d, 'f', ondalik).replace(QLatin1Char('.'), QLatin1Char(','));
}

// "##0.0##": one to three decimals.
QString saatMetni(const Para& p) {
  // The loop stops while one digit still follows the comma: "7,500" ends as "7,5" and "8,000" as
  // "8,0".
  QString s = p.roundHalfAwayFromZero(3).toRegionalText(3, false);
  while (s.endsWith(QLatin1Char('0')) && s.indexOf(QLatin1Char(',')) < s.size() - 2) s.chop(1);
  return s;
}

// This count steers reading, not display. Tutar2 also reads with up to four decimals although it
// shows two, so "12,3456" turns into "12,35" when the box loses focus, and oku then reads that
// shorter text.
int ondalikSayisi(Gosterim g) {
  switch (g) {
    case Gosterim::Katsayi: return Sabitler::kKatsayiOndaligi;
    case Gosterim::Saat: return 3;
    default: return 4;
  }
}

// The text a box of that display shows for a value.
QString gosterimMetni(Gosterim g, const QVariant& v) {
  switch (g) {
    case Gosterim::Tutar: return DuzTutar(MGenel::NullToCurrency(v));
    case Gosterim::Tutar2: return Tutar2(MGenel::NullToCurrency(v).toDouble());
    case Gosterim::Saat: return saatMetni(MGenel::NullToCurrency(v));
    case Gosterim::Katsayi: return katsayiMetni(v.toDouble(), Sabitler::kKatsayiOndaligi);
    case Gosterim::Metin: return MGenel::NullToTrimmedString(v);
    case Gosterim::Isaret: return v.toString();
  }
  return {};
}

// Every number box shows a figure of this many characters whole ("999.999,99").
constexpr int kSayiKutusuHanesi = 10;

// Leaving a number box shows a number typed into it in the box's display form.
class BicimeGetir : public QObject {
 public:
  // The box is the filter's parent, so the filter is deleted with it and kutu_ needs no other
  // owner.
  BicimeGetir(QLineEdit* kutu, Gosterim gosterim) : QObject(kutu), kutu_(kutu), gosterim_(gosterim) {}

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (nesne == kutu_ && olay->type() == QEvent::FocusOut) {
      const SayiOkuma s = SayiOku(kutu_->text(), ondalikSayisi(gosterim_));
      // Empty or refused text stays exactly as typed, so oku can still judge it when the screen is
      // read.
      if (s.durum == SayiOkuma::Gecerli) {
        const QString metin = gosterimMetni(gosterim_, s.deger);
        if (metin != kutu_->text()) {
          const QSignalBlocker sessiz(kutu_);  // the same value written another way is no edit
          kutu_->setText(metin);
        }
      }
    }
    // The event is passed on, because the line edit needs its own focus-out handling.
    return false;
  }

 private:
  QLineEdit* kutu_;
  Gosterim gosterim_;
};

// Any kind other than Text and Bool counts as a number, including one added to AlanTuru later.
bool sayiTuru(const Sabitler::SabitAlani& a) {
  const Sabitler::AlanTuru t = a.kind();
  return t != Sabitler::AlanTuru::Text && t != Sabitler::AlanTuru::Bool;
}

}  // namespace

// An unknown column throws while the screen is being built. Each stored entry therefore has a
// valid alan, which doldur, oku and sutunlar use without a test. The order of calls becomes the
// order in which oku checks the boxes.
void Baglantilar::ekle(QWidget* kutu, QStringView sutun, Gosterim gosterim, Yazim yazim) {
  const Sabitler::SabitAlani* alan = Sabitler::SabitAlaniBul(sutun);
  if (!alan) throw std::invalid_argument("no Sabit_Bilgiler column " + sutun.toString().toStdString());
  // A masked number box takes digits and the marks of the regional form only.
  const bool maskeli = gosterim == Gosterim::Tutar2 || gosterim == Gosterim::Saat || gosterim == Gosterim::Katsayi;
  // The pattern has no minus sign, so a negative number cannot be typed here. It also accepts the
  // empty text.
  if (auto* e = qobject_cast<QLineEdit*>(kutu); e && maskeli)
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
  if (auto* e = qobject_cast<QLineEdit*>(kutu); e && sayiTuru(*alan) && gosterim != Gosterim::Metin &&
                                                 gosterim != Gosterim::Isaret) {
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mvx::ui::selectAllOnClick(e);
    mvx::ui::fitWidthToCharacters(e, kSayiKutusuHanesi);
    if (maskeli) e->installEventFilter(new BicimeGetir(e, gosterim));
  }
  liste_.push_back({kutu, alan, gosterim, yazim});
}

// Adds a column without a box: sutunlar lists it, but doldur and oku pass over it, so its value
// must reach the record another way.
void Baglantilar::ekSutun(QStringView sutun) {
  const Sabitler::SabitAlani* alan = Sabitler::SabitAlaniBul(sutun);
  if (!alan) throw std::invalid_argument("no Sabit_Bilgiler column " + sutun.toString().toStdString());
  ekSutunlar_ << alan->column.toString();
}

void Baglantilar::doldur(const SabitBilgileri& kayit) const {
  for (const AlanBaglantisi& b : liste_) {
    if (!b.kutu) continue;
    const QVariant v = Sabitler::AlanDegeri(kayit, *b.alan);
    if (auto* kutu = qobject_cast<QCheckBox*>(b.kutu)) {
      kutu->setChecked(MGenel::NullToBoolean(v));
      continue;
    }
    auto* kutu = qobject_cast<QLineEdit*>(b.kutu);
    if (!kutu) continue;
    kutu->setText(gosterimMetni(b.gosterim, v));
  }
}

void Baglantilar::temizle() const {
  for (const AlanBaglantisi& b : liste_) {
    if (auto* c = qobject_cast<QCheckBox*>(b.kutu)) c->setChecked(false);
    if (auto* e = qobject_cast<QLineEdit*>(b.kutu)) e->clear();
  }
}

// Returns the first refused box in binding order, or nullopt when none was refused. Boxes before
// the refused one have already been written into kayit, so the record is half changed then. Start
// from a filled record, since some entries leave its values alone.
std::optional<QWidget*> Baglantilar::oku(SabitBilgileri& kayit) const {
  for (const AlanBaglantisi& b : liste_) {
    // The column keeps the value already in kayit, yet sutunlar still names it.
    if (!b.kutu) continue;
    if (auto* kutu = qobject_cast<QCheckBox*>(b.kutu)) {
      const bool isaretli = kutu->isChecked();
      Sabitler::AlanDegeriAta(kayit, *b.alan,
                              b.alan->kind() == Sabitler::AlanTuru::Bool ? QVariant(isaretli)
                                                                             : QVariant(isaretli ? 1 : 0));
      continue;
    }
    auto* kutu = qobject_cast<QLineEdit*>(b.kutu);
    if (!kutu) continue;
    const QString metin = kutu->text();
    switch (b.yazim) {
      case Yazim::Metin: Sabitler::AlanDegeriAta(kayit, *b.alan, metin.trimmed()); continue;
      case Yazim::Isaret: continue;
      case Yazim::Sayi:
      case Yazim::KatiSayi:
      case Yazim::SifirOndeKati: break;
    }
    if (!sayiTuru(*b.alan)) {
      Sabitler::AlanDegeriAta(kayit, *b.alan, metin.trimmed());
      continue;
    }
    // The leading zero makes ",5" read as "0,5". It also turns an empty box into "0", which stores
    // 0, where KatiSayi would keep the old value.
    const QString okunan = b.yazim == Yazim::SifirOndeKati ? QStringLiteral("0") + metin.trimmed() : metin;
    const SayiOkuma s = SayiOku(okunan, ondalikSayisi(b.gosterim));
    // Only Yanlis stops the reading; Bos and Okunamaz go on to the rules below.
    if (s.durum == SayiOkuma::Yanlis) return b.kutu.data();
    if (s.durum == SayiOkuma::Gecerli) {
      Sabitler::AlanDegeriAta(kayit, *b.alan, s.deger);
    } else if (b.yazim == Yazim::Sayi) {
      Sabitler::AlanDegeriAta(kayit, *b.alan, 0.0);
    }
    // A strict number that is empty or unreadable leaves the stored value in the record.
  }
  return std::nullopt;
}

// Each column appears once, bound ones first. When two boxes share a column, oku lets the later
// one decide its value.
QStringList Baglantilar::sutunlar() const {
  QStringList s;
  for (const AlanBaglantisi& b : liste_) {
    const QString ad = b.alan->column.toString();
    if (!s.contains(ad)) s << ad;
  }
  for (const QString& ad : ekSutunlar_)
    if (!s.contains(ad)) s << ad;
  return s;
}

// A failed reload ends in a warning and is not passed on, so the caller carries on and gets no
// sign of it.
void DonemNesneleriniYenile(QWidget* sahip) {
  try {
    Kabuk::DonemNesneleriniYukle(DonemOlayi::AyDegisti);
  } catch (const std::exception& e) {
    mvx::ui::warning(QStringLiteral("Genel parametreler yeniden okunamadı.\r\n") + QString::fromUtf8(e.what()),
                     QStringLiteral("Uyarı"), sahip);
  }
}

}  // namespace Katsayi

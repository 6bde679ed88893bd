#include "common/ekran/CakismaSorusu.h"

#include <QPointer>
#include <QWidget>

#include "common/Metinler.h"
#include "common/NumaraKusagi.h"
#include "platform/message/MessageService.h"

namespace Cakisma {

Soru EkranSorusu(QWidget* sahip) {
  return [sahip = QPointer<QWidget>(sahip)] {
    namespace ui = mvx::ui;
    return ui::showMessage({kSoru, QStringLiteral("Uyarı"), ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No},
                           sahip.data()) == ui::Answer::Yes;
  };
}

QString SatirYokMetni(const QString& kisi, int ay, const QString& yenidenOkunacak) {
  return QStringLiteral(
             "%1 personelinin %2 ayı kaydı artık yok; başka bir kullanıcı silmiş ya da bir nakil işlemi taşımış "
             "olabilir.\nYazdığınız bilgiler kaydedilmedi.\n\n%3 yeniden okunsun mu? (Hayır: yazdıklarınız ekranda kalır.)")
      .arg(kisi.simplified(), Module_Ortak::AyAdiGetir(ay), yenidenOkunacak);
}

namespace {

bool satirYokSor(QWidget* sahip, const QString& metin) {
  namespace ui = mvx::ui;
  return ui::showMessage({metin, QStringLiteral("UYARI"), ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No},
                         sahip) == ui::Answer::Yes;
}

}  // namespace

bool SatirYokSorusu(QWidget* sahip, const QString& kisi, int ay, const QString& yenidenOkunacak) {
  return satirYokSor(sahip, SatirYokMetni(kisi, ay, yenidenOkunacak));
}

QString SatirYokMetni(const mvx::db::Database& bordroDb, const Kisi& kisi, const QString& yenidenOkunacak,
                      const QString& adi) {
  const QString ad = adi.trimmed().isEmpty() ? kisi.adSoyad() : adi;
  QString metin = SatirYokMetni(ad.isEmpty() ? QStringLiteral("%1 numaralı").arg(kisi.siraNo) : ad, kisi.ay,
                                yenidenOkunacak);
  std::optional<Kisi> simdiki;
  std::optional<qint32> yeniNo;
  try {
    simdiki = KisiOku(bordroDb, kisi.siraNo, kisi.ay);
    yeniNo = Numaralama::NeredeBul(bordroDb, kisi);
  } catch (const std::exception&) {
    // The question stands without the new holder's name.
  }
  if (yeniNo && *yeniNo != kisi.siraNo) {
    // Still there under another number: said instead of a guess at why the row is gone.
    const QString eski =
        QStringLiteral(" artık yok; başka bir kullanıcı silmiş ya da bir nakil işlemi taşımış olabilir.");
    const QString yeni = QStringLiteral(" artık %1 numarada değil; şimdi %2 numarada kayıtlı (başka bir kullanıcının "
                                        "personel kayıt iptali, aktarımı ya da numara düzenlemesiyle numarası "
                                        "değişti).")
                             .arg(kisi.siraNo)
                             .arg(*yeniNo);
    metin.replace(eski, yeni);
  }
  if (simdiki && !AyniKisi(kisi, *simdiki)) {
    const QString yeni = simdiki->adSoyad().isEmpty() ? QStringLiteral("başka bir personel") : simdiki->adSoyad();
    const qsizetype yer = metin.indexOf(u'\n');
    metin.insert(yer < 0 ? metin.size() : yer,
                 QStringLiteral("\n%1 numara artık %2 personeline ait; onun kaydına dokunulmadı.")
                     .arg(kisi.siraNo)
                     .arg(yeni));
  }
  return metin;
}

bool SatirYokSorusu(QWidget* sahip, const mvx::db::Database& bordroDb, const Kisi& kisi,
                    const QString& yenidenOkunacak, const QString& adi) {
  return satirYokSor(sahip, SatirYokMetni(bordroDb, kisi, yenidenOkunacak, adi));
}

QString KayitNotu(const QString& yazilan, const QStringList& yazilamayanlar) {
  QString metin = yazilan;
  if (!yazilamayanlar.isEmpty())
    metin += QStringLiteral("\n\nKaydedilmeyenler (kaydı artık yok ya da numarası başka bir personele geçmiş; "
                            "liste yeniden okunmalı):\n") +
             yazilamayanlar.join(u'\n');
  return metin;
}

void KayitNotuGoster(QWidget* sahip, const QString& baslik, const QString& yazilan, const QStringList& yazilamayanlar) {
  namespace ui = mvx::ui;
  const ui::Icon ikon = yazilamayanlar.isEmpty() ? ui::Icon::Information : ui::Icon::Warning;
  ui::showMessage({KayitNotu(yazilan, yazilamayanlar), baslik, ikon, ui::Buttons::Ok, ui::Answer::Ok}, sahip);
}

QString KayitNotu(const QString& yazilan, const QString& neden, const QStringList& gecilenler) {
  QString metin = yazilan;
  if (!gecilenler.isEmpty()) metin += QStringLiteral("\n\n%1:\n").arg(neden) + gecilenler.join(u'\n');
  return metin;
}

void KayitNotuGoster(QWidget* sahip, const QString& baslik, const QString& yazilan, const QString& neden,
                     const QStringList& gecilenler) {
  namespace ui = mvx::ui;
  const ui::Icon ikon = gecilenler.isEmpty() ? ui::Icon::Information : ui::Icon::Warning;
  ui::showMessage({KayitNotu(yazilan, neden, gecilenler), baslik, ikon, ui::Buttons::Ok, ui::Answer::Ok}, sahip);
}

}  // namespace Cakisma

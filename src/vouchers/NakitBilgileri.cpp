/*
 * Moves the fourteen header values between one month's constants record and an array addressed by
 * position. The table in Alanlar drives both directions: Oku goes through it to pick columns out
 * of the loaded record, and Kaydet goes through it to check and fill a new record. Since position
 * is the sole link between a value and its column, callers must fill the array in table order.
 * Kaydet finishes its text checks before it opens the unit of work.
 */
#include "vouchers/NakitBilgileri.h"

#include <QStringList>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/UnitOfWork.h"

namespace NakitBilgileri {

// The order is a contract with Degerler: index 3 is the functional code in both. Moving a row here
// shifts what callers read and save at that index.
const std::array<Alan, kAlanSayisi>& Alanlar() {
  static const std::array<Alan, kAlanSayisi> alanlar{{
      {"txtDaireKodu", " Daire Kodu", "Sb_DaireKodu", 10, false},
      {"txtBirimKodu", " Birim Kodu", "Sb_BirimKodu", 10, false},
      {"txtKurumsalKod", " Kurumsal Kod", "Sb_KurumsalKod", 8, false},
      {"txtFonksiyonelKod", " Fonksiyonel Kod", "Sb_FonksiyonelKod", 8, true},
      {"txtBirimAdi", " Birim Adı", "Sb_BirimAdi", 50, false},
      {"txtBagliOlduguKurum", " Bağlı Olduğu Kurum", "Sb_BagliOlduguKurum", 50, false},
      {"txtVergiDairesi", " Vergi Dairesi", "Sb_VergiDairesi", 30, false},
      {"txtVergiSicilNo", " Vergi Sicil No", "Sb_VergiSicilNo", 30, false},
      {"txtSaymanlikKodu", " Saymanlık Kodu", "Sb_SaymanlikKodu", 10, false},
      {"txtSaymanlikAdi", " Saymanlık Adı", "Sb_Kurum_Saymanlik_Adi", 30, false},
      {"txtSaymanAdi", " Sayman Adı", "Sb_Saymanlik_Adi", 30, false},
      {"txtSaymanUnvani", " Sayman Ünvanı", "Sb_Saymanlik_Unvani", 30, false},
      {"w_butce_dai_baskani", " Bütçe Daire Başkanı", "Sb_Butce_Dai_Baskan", 30, true},
      {"w_saymanlik_kurum_no", " Saymanlık Kurum No", "Sb_Saymanlik_Kurum_No", 15, true},
  }};
  return alanlar;
}

std::optional<Degerler> Oku(const mvx::db::Database& bordroDb, int ay) {
  const std::optional<Sabitler::SabitBilgileri> kayit = Sabitler::SabitBilgileriOku(bordroDb, ay);
  if (!kayit) return std::nullopt;
  Degerler d;
  for (int i = 0; i < kAlanSayisi; ++i) {
    // A column unknown to the field list reads as empty here, whereas Kaydet refuses it.
    const Sabitler::SabitAlani* alan = Sabitler::SabitAlaniBul(QString::fromLatin1(Alanlar()[size_t(i)].sutun));
    d[size_t(i)] = alan ? MGenel::NullToTrimmedString(Sabitler::AlanDegeri(*kayit, *alan)) : QString();
  }
  return d;
}

QString SabitYokMesaji(int ay) {
  return QStringLiteral("%1 ayına ait sabit bilgiler girilmemiş; nakit fişi bilgileri kaydedilemedi.\r\n"
                        "Lütfen önce Sabit Bilgiler ekranında bu ayın sabitlerini kaydediniz.")
      .arg(Module_Ortak::AyAdiGetir(ay));
}

void Kaydet(const mvx::db::Database& bordroDb, int ay, const Degerler& degerler) {
  const QString rutin = QStringLiteral("Frm_Nakit_Bilgileri:Kaydet");
  Sabitler::SabitBilgileri kayit;
  kayit.Sb_Ay = ay;
  QStringList sutunlar;
  for (int i = 0; i < kAlanSayisi; ++i) {
    const Alan& a = Alanlar()[size_t(i)];
    // Trimming comes before the length check, so blanks around a trimmed field do not count: a
    // functional code of 8 characters plus a trailing blank passes the limit of 8, while a unit
    // code of 10 plus a blank is refused.
    const QString deger = a.kirpilir ? degerler[size_t(i)].trimmed() : degerler[size_t(i)];
    if (deger.size() > a.uzunluk)
      throw IsHatasi(QStringLiteral("\"%1\" en çok %2 karakter olabilir.").arg(QString::fromUtf8(a.etiket).trimmed())
                         .arg(a.uzunluk),
                     rutin);
    const QString sutun = QString::fromLatin1(a.sutun);
    const Sabitler::SabitAlani* alan = Sabitler::SabitAlaniBul(sutun);
    if (!alan) throw IsHatasi(QStringLiteral("%1 alanı tanımlı değil.").arg(sutun), rutin);
    Sabitler::AlanDegeriAta(kayit, *alan, deger);
    // The record is filled in these columns alone, so the list must go along with it to keep the
    // write off the month's other constants.
    sutunlar << sutun;
  }
  mvx::db::UnitOfWork is(bordroDb);
  // Checked inside the unit, so the test and the write belong together; the throw leaves before
  // commit.
  if (!Sabitler::SabitBilgileriVarMi(bordroDb, ay)) throw IsHatasi(SabitYokMesaji(ay), rutin);
  Sabitler::SabitBilgileriYaz(bordroDb, kayit, sutunlar);
  is.commit();
}

}  // namespace NakitBilgileri

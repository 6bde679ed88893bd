/*
 * Carries one month of the chosen institutions into the next and collects what happened in a
 * KapanisRaporu. AySonuAktar drives the run and hands KurumlariDolas a callback; the way the
 * callback ends (return, stop or another exception) decides which list of the report the
 * institution goes to. The callback must therefore commit before it returns, and must not let a
 * failure after the commit escape. HedefteKisiOlanKurumlar and the question texts serve the
 * confirmation before a run and write nothing.
 */
#include "closing/AySonu.h"
#include "common/KurumKimligi.h"

#include <QFileInfo>
#include <QThread>

#include "closing/Kopyalama.h"
#include "closing/PersonelDevri.h"
#include "closing/SabitAktar.h"
#include "common/ArkaPlanIsi.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/ClsGenelParametreler.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Kapanis {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

}  // namespace

QString KurumMetni(const KurumSecimi& k) { return QStringLiteral("%1-%2").arg(k.no).arg(k.ad); }

// The parts come in a fixed order: shared failure, stop, failed institutions, notes. Institutions
// in veritabaniYok stay out of the text, just as they do not count against tamam().
QString KapanisRaporu::metin() const {
  QStringList satirlar;
  if (!ortakHata.isEmpty()) satirlar << QStringLiteral("Aktarım yapılamadı (değişiklik yapılmadı):") << ortakHata;
  if (durduruldu) {
    satirlar << QStringLiteral("İşlem durduruldu; işlemdeki kurumda değişiklik yapılmadı.");
    QStringList tamam;
    for (const KurumSecimi& k : aktarilan) tamam << QStringLiteral("  ") + KurumMetni(k);
    satirlar << (tamam.isEmpty() ? QStringLiteral("Aktarımı tamamlanan kurum yok.")
                                 : QStringLiteral("Aktarımı tamamlanan kurumlar:\n") + tamam.join(u'\n'));
  }
  if (!basarisiz.isEmpty()) {
    satirlar << QStringLiteral("Aktarılamayan kurumlar (değişiklik yapılmadı):");
    for (const KurumHatasi& h : basarisiz) satirlar << QStringLiteral("  %1: %2").arg(KurumMetni(h.kurum), h.neden);
  }
  satirlar << notlar;
  return satirlar.join(u'\n');
}

void EkdersTanimlariniAktar(const Database& sabitDb, int yil, int kaynakAy, int hedefYil, int hedefAy) {
  // Delete and copy share this unit, so a failed copy brings the target's old definitions back.
  // For months 3 to 4, the rows of month 4 go first, then those of month 3 are inserted again with
  // Ay set to 4. Without the delete, a second run would double them.
  mvx::db::UnitOfWork is(sabitDb);
  sabitDb.execute(QStringLiteral("DELETE FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ?"),
                  {hedefAy, QString::number(hedefYil)});
  SatirlariKopyala(sabitDb, QStringLiteral("Ekders_Tanimlari"), QStringLiteral("Ay = ? AND Yil = ?"),
                   {kaynakAy, QString::number(yil)},
                   {{QStringLiteral("Yil"), QString::number(hedefYil)}, {QStringLiteral("Ay"), hedefAy}});
  is.commit();
}

void EkdersKodVeDonemleriAktar(const Donem& d, int hedefAy) {
  const Database& db = d.BordroDb;
  db.execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = ?"), {hedefAy});
  SatirlariKopyala(db, QStringLiteral("Ekders_Kodlari"), QStringLiteral("Ay = ?"), {d.Ay},
                   {{QStringLiteral("Ay"), hedefAy}});
  // Decided from the closing month and used for both months, so the period type does not change in
  // the carry.
  const bool onbesOndort = genelmodule::SSK15_14Donemi(d);
  const Module_EkDers::DonemSatiri varsayilan = Module_EkDers::VarsayilanDonem(d.yil(), hedefAy, onbesOndort);
  const std::optional<Module_EkDers::DonemSatiri> kaynak =
      Module_EkDers::DonemSatiriOku(db, d.Ay, Module_EkDers::VarsayilanDonem(d.yil(), d.Ay, onbesOndort));
  // Deleted before the check below, so an old period of the target month goes even when there is
  // nothing to replace it.
  db.execute(QStringLiteral("DELETE FROM Ekders_Donemleri WHERE Ay = ?"), {hedefAy});
  if (!kaynak) return;  // a month without a period leaves the next month without one
  // The settings come from the closing month, the two dates from the target month's own default
  // period, and HesaplamaAyriAyri starts again at 0.
  Module_EkDers::DonemSatiri yeni = *kaynak;
  yeni.DonemBaslangicTarihi = varsayilan.DonemBaslangicTarihi;
  yeni.DonemBitisTarihi = varsayilan.DonemBitisTarihi;
  yeni.HesaplamaAyriAyri = 0;
  Module_EkDers::DonemSatiriYaz(db, hedefAy, yeni, onbesOndort);
}

void SabitAktarOzel_04_2006(const Database& db, int yil, int hedefAy) {
  if (yil != 2006) return;
  if (hedefAy == 4) {
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SendikaYardimi = 20.00, Sb_Aile_Yardimi = 2250, "
                              "Sb_EkDersUcreti1 = 140, Sb_EkDersUcreti2 = 150, Sb_EkDersUcreti3 = 150 WHERE Sb_Ay = 4"));
  } else if (hedefAy == 5) {
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SendikaYardimi = 5.00, Sb_Aile_Yardimi = 1500 "
                              "WHERE Sb_Ay = 5"));
  }
}

void SabitAktarOzel_04_2006_Gorevler(const Database& sabitDb, int yil, int hedefAy) {
  if (yil != 2006) return;
  // April sets every row. May touches only the rows that still hold April's figure, so a row given
  // another value in between is kept, and a repeated May run changes nothing.
  if (hedefAy == 4)
    sabitDb.execute(QStringLiteral("UPDATE GorevTanimlari SET EkOdemeGostergesi = 4229.38"));
  else if (hedefAy == 5)
    sabitDb.execute(QStringLiteral("UPDATE GorevTanimlari SET EkOdemeGostergesi = 950 WHERE EkOdemeGostergesi = 4229.38"));
}

namespace {

// Works on a copy, so the caller's period keeps its own institution and database. The general
// parameters are read through `bordro` here, which must already be open.
Donem kurumDonemi(const Donem& calisma, const KurumSecimi& k, const Database& bordro, int ay) {
  Donem d = calisma;
  d.KurumNo = k.no;
  d.KurumAdi = k.ad;
  d.GorevGrubu = QString::number(genelmodule::KurumGorevGrubu(calisma.SabitDb, k.no));
  d.Ay = ay;
  // The last day of the month: its first day, one month on, one day back. For month 2 of 2027 that
  // is 1 February, 1 March, 28 February.
  d.CalismaTarihi = QDate(calisma.yil(), ay, 1).addMonths(1).addDays(-1);
  d.BordroDb = bordro;
  d.GenelParametreler = std::make_shared<const ClsGenelParametreler>(bordro, ay);
  d.Adlar = nullptr;
  return d;
}

}  // namespace

QList<DoluKurum> HedefteKisiOlanKurumlar(const Donem& calisma, const QList<KurumSecimi>& kurumlar, int hedefAy) {
  QList<DoluKurum> l;
  for (const KurumSecimi& k : kurumlar) {
    const std::optional<QString> yol = genelmodule::BordroDbBul(calisma.ProgramYolu, k.no, calisma.yil());
    // An institution without a database for the year has nobody to overwrite and is left out of
    // the question.
    if (!yol) continue;
    KendiBaglantisi b(*yol, QStringLiteral("AySonuKontrol"), mvx::db::OpenMode::ReadOnly);
    DoluKurum d{k, {}};
    for (Cursor c = b.db().query(QStringLiteral("SELECT Per_Ad, Per_Soyad FROM Personel_Genel WHERE Per_Ay = ? "
                                                "ORDER BY Per_Sira_No"),
                                 {hedefAy});
         c.next();)
      d.kisiler << (MGenel::NullToTrimmedString(c.value(0)) + u' ' + MGenel::NullToTrimmedString(c.value(1))).trimmed();
    // The rows count, not the names: a person whose name fields are both empty adds an empty
    // string and still puts the institution on the list.
    if (!d.kisiler.isEmpty()) l << d;
  }
  return l;
}

QString DoluSorusu(const QList<DoluKurum>& dolu, const QString& donem) {
  if (dolu.isEmpty()) return {};
  constexpr int kEnCok = 10;
  QStringList satirlar{
      QStringLiteral("%1 aşağıdaki kurumların personel bilgileri var; bu bilgiler silinerek yeniden aktarılacaktır:").arg(donem)};
  for (const DoluKurum& d : dolu) {
    // Long lists are cut but the count stays whole: with 13 persons the line says 13, names the
    // first 10 and ends with "ve 3 kişi daha".
    QStringList adlar = d.kisiler.mid(0, kEnCok);
    if (d.kisiler.size() > kEnCok) adlar << QStringLiteral("ve %1 kişi daha").arg(d.kisiler.size() - kEnCok);
    satirlar << QStringLiteral("%1 (%2 personel): %3").arg(KurumMetni(d.kurum)).arg(d.kisiler.size()).arg(adlar.join(QStringLiteral(", ")));
  }
  satirlar << QStringLiteral("Devam etmek istiyor musunuz?");
  return satirlar.join(u'\n');
}

QString HedefDoluSorusu(const QList<DoluKurum>& dolu, int hedefAy) {
  return DoluSorusu(dolu, Module_Ortak::AyAdiGetir(hedefAy).trimmed() + QStringLiteral(" Ayında"));
}

void KurumlariDolas(const Donem& calisma, const QList<KurumSecimi>& kurumlar, int yil,
                    mvx::liste::ListeIlerleme& ilerleme, KapanisRaporu& rapor,
                    const std::function<void(const KurumSecimi& k, const QString& bordroYolu)>& aktar) {
  const int toplam = int(kurumlar.size());
  int sira = 0;
  for (const KurumSecimi& k : kurumlar) {
    if (ilerleme.iptalIstendi()) {
      rapor.durduruldu = true;
      break;
    }
    // The institution as listed, still at its number, and its database its own: else it is left
    // with the refusal, nothing of it carried.
    std::optional<QString> yol;
    // Finding and checking the database has its own try, so a refusal lists the institution as
    // failed before `aktar` has touched it.
    try {
      const Numaralama::KurumKaydi listede{k.no, k.ad, k.kimlik};
      yol = Numaralama::KurumBordrosuBul(calisma.ProgramYolu, calisma.SabitDb, listede, yil, QStringLiteral("KurumlariDolas"));
      if (yol) {
        // This connection serves the check alone and goes out of scope before `aktar` opens its
        // own on the same file.
        KendiBaglantisi b(*yol, QStringLiteral("KurumDenetimi"), mvx::db::OpenMode::ReadWrite);
        Numaralama::KurumDosyasiDenetle(b.db(), calisma.SabitDb, listede, QStringLiteral("KurumlariDolas"));
      }
    } catch (const std::exception& e) {
      rapor.basarisiz << KurumHatasi{k, HataMetni(e)};
      continue;
    }
    if (!yol) {
      rapor.veritabaniYok << k;
      continue;
    }
    // Counts only the institutions that reach `aktar`, while toplam counts all chosen ones. With 5
    // chosen and 1 passed over, the last one shows as 4 of 5 and the bar stands at 0.8.
    ++sira;
    ilerleme.kurum(mvx::liste::ListeIlerleme::metin(toplam, sira, QString::number(k.no), k.ad), double(sira) / toplam);
    try {
      aktar(k, *yol);
      rapor.aktarilan << k;
    } catch (const IslemDurduruldu&) {
      // Handled ahead of std::exception, so that a stop ends the loop and is not listed as a
      // failure.
      rapor.durduruldu = true;
      break;
    } catch (const std::exception& e) {
      rapor.basarisiz << KurumHatasi{k, HataMetni(e)};
    }
  }
}

KapanisRaporu AySonuAktar(const Donem& calisma, const AySonuIstegi& istek, mvx::liste::ListeIlerleme& ilerleme) {
  const int ay = istek.kaynakAy;
  // December is refused because the target is always the next month of the same year; 11 to 12 is
  // the last step possible.
  if (ay < 1 || ay > 11)
    throw IsHatasi(QStringLiteral("Ay sonu işlemi yalnız OCAK ile KASIM arasındaki aylardan yapılabilir."));
  const int hedef = ay + 1;
  const int yil = calisma.yil();
  KapanisRaporu rapor;

  ilerleme.kurum(QString(), 0);
  try {
    EkdersTanimlariniAktar(calisma.SabitDb, yil, ay, yil, hedef);
  } catch (const std::exception& e) {
    // Returning here keeps the promise of the report's text: no institution has been opened yet.
    rapor.ortakHata = HataMetni(e);
    return rapor;
  }

  KurumlariDolas(calisma, istek.kurumlar, yil, ilerleme, rapor, [&](const KurumSecimi& k, const QString& yol) {
    KendiBaglantisi b(yol, QStringLiteral("AySonuBordro"), mvx::db::OpenMode::ReadWrite);
    const Donem d = kurumDonemi(calisma, k, b.db(), ay);
    {
      const Numaralama::YazmaTuru devir(b.db(), Numaralama::Birim::Devir);  // the next month made from this one
      mvx::db::UnitOfWork is(b.db());
      ilerleme.kisi(QStringLiteral("Sabit Bilgileri Aktarılıyor"), 0);
      AyiKopyala(b.db(), ay, hedef, [&](const QString&, int aktarilan, int tum) {
        // With nothing to copy the total is 0; the bar is then shown full and the division
        // avoided.
        ilerleme.kisi(QStringLiteral("Sabit Bilgileri Aktarılıyor"), tum > 0 ? double(aktarilan) / tum : 1);
      });
      // Corrects rows of the target month, so it has to follow the copy that creates them.
      SabitAktarOzel_04_2006(b.db(), yil, hedef);
      EkdersKodVeDonemleriAktar(d, hedef);
      const QStringList saatsiz = PersonelBilgileriAktar(d, hedef, istek.haftaliktanSaat, ilerleme);
      is.commit();
      // Noted only after the commit, so an institution that is rolled back leaves no remarks about
      // its hours.
      for (const QString& n : saatsiz)
        rapor.notlar << QStringLiteral("%1: %2 ayının ek ders saatleri haftalık programdan oluşturulmadı: %3")
                            .arg(KurumMetni(k), Module_Ortak::AyAdiGetir(hedef).trimmed(), n);
    }
    // The month is kept from here on: the promotion coefficients are a note when they fail.
    try {
      // Caught here and not in KurumlariDolas, which would list an institution whose month is
      // already committed as failed.
      TerfiKatsayilariniGuncelle(b.db(), calisma.SabitDb, yil, hedef);
    } catch (const std::exception& e) {
      rapor.notlar << QStringLiteral("%1: %2 ayı aktarıldı, terfi katsayıları yazılamadı: %3")
                          .arg(KurumMetni(k), Module_Ortak::AyAdiGetir(hedef).trimmed(), HataMetni(e));
    }
  });

  // Left out when no institution was transferred. A failure becomes a note, since the
  // institutions' own units are already committed.
  if (!rapor.aktarilan.isEmpty()) {
    try {
      mvx::db::UnitOfWork is(calisma.SabitDb);
      SabitAktarOzel_04_2006_Gorevler(calisma.SabitDb, yil, hedef);
      is.commit();
    } catch (const std::exception& e) {
      rapor.notlar << QStringLiteral("Görev tanımlarının 2006 düzeltmesi yapılamadı: ") + HataMetni(e);
    }
  }
  ilerleme.kurum(QString(), 0);
  ilerleme.kisi(QString(), 0);
  return rapor;
}

}  // namespace Kapanis

#pragma once
// The fixture of the bulk operations: three institutions in Okullar, the first with the fixture's
// payroll database of 2026 (working month March), the second with a database of its own, the third
// without one; persons with a row in every person-keyed table, relatives and photos; helpers that
// read a database back per person, so that a renumbering can be checked as "every row of every
// table followed its person".

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include "common/durum/Durum.h"
#include "common/NumaraKusagi.h"
#include "platform/db/WriteGuard.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "runs/HesapSonuclari.h"
#include "schema/KisiTablolari.h"
#include "support/DbDump.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class TopluOrtami : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, 3, 31);
    mvx::test::testDonemi().KurumAdi = QStringLiteral("BİRİNCİ OKUL");
    ucOkulEkle(sabit());
    ASSERT_TRUE(QDir().mkpath(kurumKlasoru(2)));
    ASSERT_TRUE(bordroKopyala(kurumKlasoru(2) + QStringLiteral("/BORDRO.MDB")));
    HesapSonuclari::DuzeltmeIsaretleriniHazirla(bordro());
  }

  QString kurumKlasoru(int kurum) const { return QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurum).arg(kYil); }
  QString resimKlasoru(int kurum) const { return kurumKlasoru(kurum) + QStringLiteral("/Resim"); }

  // A person with rows of months `aylar` in every person-keyed table (and two relatives): every
  // value that is not a key tells whose row it is (the number the person had when made: `etiket`).
  static void kisiEkle(const db::Database& db, int no, const QList<int>& aylar, const QString& tc = {}, int etiket = 0) {
    if (etiket == 0) etiket = no;
    const QString e = QString::number(etiket);
    for (int ay : aylar) {
      tabloyaSatirEkle(db, "Personel_Genel", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", "AD" + e}, {"Per_Soyad", "SOYAD" + e},
                                               {"Per_TcKimlikNo", tc.isEmpty() ? QString("1000000%1").arg(etiket, 4, 10, QChar('0')) : tc},
                                               {"Per_Gorev", "ÖĞRETMEN"}});
      tabloyaSatirEkle(db, "Personel_Aylik_Hesap", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Net", etiket * 100 + ay}});
      tabloyaSatirEkle(db, "Personel_Kistel", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Net", etiket * 100 + ay}});
      tabloyaSatirEkle(db, "Personel_Terfii", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_GV_Matrahi", etiket}});
      tabloyaSatirEkle(db, "Personel_Icra", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Icra_No", 1}, {"Per_Icra_Dosya_No", "D" + e}});
      tabloyaSatirEkle(db, "Personel_OzelKesinti", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ozel_Kes_No", 1},
                                                     {"Per_OzelKesinti_Turu", "K" + e}, {"Per_OzelKesinti_Tutari", etiket}});
      tabloyaSatirEkle(db, "Personel_FazlaMesai", {{"Per_No", no}, {"Per_Ay", ay}, {"toplamSaat", etiket}});
      tabloyaSatirEkle(db, "Ekders_Hesaplari", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"NetTutar", etiket}});
      tabloyaSatirEkle(db, "Ekders_Detaylari", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Kodu", 1}, {"UcretToplami", etiket}});
      tabloyaSatirEkle(db, "Ekders_Haftalik", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Kodu", 1}, {"Gun_Sira", 2}, {"SaatToplami", etiket}});
      tabloyaSatirEkle(db, "Ekders_Saatleri", {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Kodu", 1}, {"Tarih", QDate(kYil, ay, 5)},
                                                {"SaatToplami", etiket}});
      tabloyaSatirEkle(db, "MVX_SONUC_DUZELTME", {{"Tablo", "Personel_Aylik_Hesap"}, {"Per_Sira_No", no}, {"Per_Ay", ay}});
    }
    tabloyaSatirEkle(db, "Personel_Terfi_Bilgileri", {{"Per_Sira_No", no}, {"Per_Ad_Soyad", "AD" + e}});
    tabloyaSatirEkle(db, "Personel_Fiili_Itibari", {{"Per_Sira_No", no}, {"Per_Fiil_Hiz_Tutar", etiket}});
    tabloyaSatirEkle(db, "Personel_EmekliKesintileri", {{"Per_Sira_No", no}, {"Per_Matrah1", etiket}});
    tabloyaSatirEkle(db, "Personel_Sendika_Aidat", {{"Per_Sira_No", no}, {"Sendika_Dr", e.right(1)}});
    tabloyaSatirEkle(db, "Personel_Egitim_Odenegi", {{"Per_Sira_No", no}, {"Per_Tutar", etiket}});
    for (int y = 1; y <= 2; ++y)
      tabloyaSatirEkle(db, "Akrabalar", {{"Per_Sira", no}, {"Per_Yak_Sira", y}, {"Per_Hasta_Adi", QString("YAKIN%1-%2").arg(e).arg(y)},
                                          {"Per_Yakinligi", "1-Çocuğu"}});
  }

  void resimKoy(int kurum, int no, const QString& uzanti = QStringLiteral(".jpg"), const QByteArray& icerik = {}) {
    QDir().mkpath(resimKlasoru(kurum));
    QFile f(QStringLiteral("%1/%2%3").arg(resimKlasoru(kurum)).arg(no, 8, 10, QChar('0')).arg(uzanti));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik.isEmpty() ? QByteArray("resim ") + QByteArray::number(no) : icerik);
  }

  // The photos of an institution: file name -> content.
  QMap<QString, QString> resimler(int kurum, const QString& alt = {}) const {
    QMap<QString, QString> m;
    const QDir d(alt.isEmpty() ? resimKlasoru(kurum) : resimKlasoru(kurum) + u'/' + alt);
    for (const QString& ad : d.entryList(QDir::Files)) {
      QFile f(d.filePath(ad));
      f.open(QIODevice::ReadOnly);
      m.insert(ad, QString::fromUtf8(f.readAll()));
    }
    return m;
  }

  // Every row of every person-keyed table, by the person's number: "table|values without the key".
  static QMap<int, QStringList> kisiler(const db::Database& db) {
    QMap<int, QStringList> m;
    for (const Sema::KisiTablosu& t : Sema::VarOlanKisiTablolari(db)) {
      for (auto c = db.query(QStringLiteral("SELECT * FROM %1").arg(t.tablo)); c.next();) {
        QStringList v{t.tablo};
        int no = 0;
        for (int i = 0; i < c.columnCount(); ++i) {
          if (c.columnName(i).compare(t.anahtar, Qt::CaseInsensitive) == 0)
            no = c.value(i).toInt();
          else if (c.columnName(i) != QLatin1String("Tarih") || t.tablo != QLatin1String("MVX_SONUC_DUZELTME"))
            v << (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
        }
        m[no] << v.join(u'|');
      }
    }
    for (auto& l : m) l.sort();
    return m;
  }
  // What `kisiler` gives after a renumbering by `harita` (old -> new).
  static QMap<int, QStringList> yenidenNumarali(const QMap<int, QStringList>& once, const QHash<qint32, qint32>& harita) {
    QMap<int, QStringList> m;
    for (auto it = once.begin(); it != once.end(); ++it) m[harita.value(it.key(), it.key())] = it.value();
    return m;
  }
  // The person numbers of the month in number order, with their first names.
  static QStringList ayinKisileri(const db::Database& db, int ay) {
    QStringList l;
    for (auto c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Ad FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"), {ay});
         c.next();)
      l << QStringLiteral("%1:%2").arg(c.value(0).toInt()).arg(c.value(1).toString());
    return l;
  }
};

}  // namespace mvx::test

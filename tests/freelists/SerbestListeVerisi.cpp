/*
 * Builds the database that the free listing and letter tests read: it makes three tables, then
 * fills them through one lambda per table. Rows of one person are tied together by Per_Sira_No and
 * Per_Ay taken as a pair, because person 1 occurs in both months. The tests spell out results
 * worked from these very rows, so a changed value, an added person or a filled gap breaks their
 * expectations.
 */
#include "SerbestListeVerisi.h"

#include "platform/db/Schema.h"
#include "support/SatirEkle.h"

namespace mvx::test {

void serbestListeVerisiKur(const mvx::db::Database& db) {
  using mvx::db::ColumnType;
  // Column order counts: letter markers number these columns from 0, so {02} is Per_Ad, {03}
  // Per_Soyad and {04} Per_Dogum_Tarihi. A column inserted before them would shift the letters.
  mvx::db::createTable(db, {QStringLiteral("Personel_Genel"),
                            {{QStringLiteral("Per_Sira_No"), ColumnType::Long},
                             {QStringLiteral("Per_Ay"), ColumnType::Short},
                             {QStringLiteral("Per_Ad"), ColumnType::Text, 30},
                             {QStringLiteral("Per_Soyad"), ColumnType::Text, 30},
                             {QStringLiteral("Per_Dogum_Tarihi"), ColumnType::DateTime},
                             {QStringLiteral("Per_Derece"), ColumnType::Byte},
                             {QStringLiteral("Per_Engelli"), ColumnType::YesNo},
                             {QStringLiteral("Per_Not"), ColumnType::Memo},
                             {QStringLiteral("Per_Saymanlik_Personel_Karti"), ColumnType::Text, 15},
                             {QStringLiteral("Per_Gorev_Yeri_Okul"), ColumnType::Text, 40}},
                            {}});
  mvx::db::createTable(db, {QStringLiteral("Personel_Aylik_Hesap"),
                            {{QStringLiteral("Per_Sira_No"), ColumnType::Long},
                             {QStringLiteral("Per_Ay"), ColumnType::Short},
                             {QStringLiteral("Per_Tutar"), ColumnType::Currency},
                             {QStringLiteral("Per_FiiliGosterge"), ColumnType::Double}},
                            {}});
  // One row per person, month and kind; the listing turns a kind into a column.
  mvx::db::createTable(db, {QStringLiteral("Personel_OzelKesinti"),
                            {{QStringLiteral("Per_Sira_No"), ColumnType::Long},
                             {QStringLiteral("Per_Ay"), ColumnType::Short},
                             {QStringLiteral("Per_OzelKesinti_Turu"), ColumnType::Text, 20},
                             {QStringLiteral("Per_OzelKesinti_Tutari"), ColumnType::Currency}},
                            {}});
  // derece is a QVariant so that a null can be stored. Per_Not is left unset.
  auto kisi = [&](int no, int ay, const QString& ad, const QString& soyad, QDate dogum, QVariant derece,
                  bool engelli, const QString& saymanlik, const QString& gorev) {
    tabloyaSatirEkle(db, QStringLiteral("Personel_Genel"),
                     {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Ad", ad}, {"Per_Soyad", soyad},
                      {"Per_Dogum_Tarihi", dogum}, {"Per_Derece", derece}, {"Per_Engelli", engelli},
                      {"Per_Saymanlik_Personel_Karti", saymanlik}, {"Per_Gorev_Yeri_Okul", gorev}});
  };
  // As plain text the card value 120 sorts before 45 and 9; the letters pad the values so that
  // they order as 9, 45, 120.
  kisi(1, 3, u"Ayşe"_qs, u"ÖZTÜRK"_qs, QDate(1980, 3, 5), 7, false, "120", u"Merkez Okulu"_qs);
  kisi(2, 3, u"Ömer"_qs, u"ÇELİK"_qs, QDate(1975, 12, 1), 1, true, "9", u"Çınar Okulu"_qs);
  kisi(3, 3, u"İsmail"_qs, u"IŞIK"_qs, QDate(1990, 1, 20), QVariant(), false, "45", u"Merkez Okulu"_qs);
  kisi(1, 4, u"Ayşe"_qs, u"YILMAZ"_qs, QDate(1980, 3, 5), 7, false, "120", u"Merkez Okulu"_qs);
  auto hesap = [&](int no, int ay, double tutar, double gosterge) {
    tabloyaSatirEkle(db, QStringLiteral("Personel_Aylik_Hesap"),
                     {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Tutar", tutar}, {"Per_FiiliGosterge", gosterge}});
  };
  hesap(1, 3, 1234.5, 1320);
  hesap(2, 3, 800, 1500.25);
  hesap(1, 4, 9999, 1);
  auto kesinti = [&](int no, int ay, const QString& tur, double tutar) {
    tabloyaSatirEkle(db, QStringLiteral("Personel_OzelKesinti"),
                     {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_OzelKesinti_Turu", tur},
                      {"Per_OzelKesinti_Tutari", tutar}});
  };
  // In month 3 person 2 has two kinds, person 1 has one and person 3 none, so missing kinds are
  // covered too.
  kesinti(1, 3, u"SENDİKA"_qs, 150);
  kesinti(2, 3, u"SENDİKA"_qs, 75.5);
  kesinti(2, 3, u"KOOP'"_qs, 20);
  kesinti(1, 4, u"LOJMAN"_qs, 300);
}

}  // namespace mvx::test

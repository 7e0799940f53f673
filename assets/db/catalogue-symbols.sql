-- Symbol catalogue of Quentaro: the picture symbols offered on the board,
-- grouped by category. The rows of one category stand together, in the order
-- in which the categories are listed; the first symbol of a category is its icon.
-- file: the emoji that pictures the symbol, as hex code points joined by "-".
BEGIN TRANSACTION;

-- 1. Home
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Dream house', '1f3e1.png', 1, 'Home', 'A home of my own', 'house home cottage garden dream own');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Cosy home', '1f3e0.png', 1, 'Home', 'A warm place to come back to', 'home house cosy cozy shelter warm');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('House keys', '1f511.png', 1, 'Home', 'Keys to my new front door', 'keys key door move moving new home apartment');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('City apartment', '1f3d9-fe0f.png', 1, 'Home', 'A flat with a view of the city', 'apartment flat city town view skyline');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Country cottage', '1f6d6.png', 1, 'Home', 'A little cabin far from the noise', 'cottage cabin hut country retreat quiet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Good neighbours', '1f3d8-fe0f.png', 1, 'Home', 'A friendly street to live in', 'neighbours neighbors street houses community');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Comfortable sofa', '1f6cb-fe0f.png', 1, 'Home', 'A living room to relax in', 'sofa couch living room furniture relax');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Restful bedroom', '1f6cf-fe0f.png', 1, 'Home', 'Deep sleep in a calm bedroom', 'bed bedroom sleep rest');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Bright windows', '1fa9f.png', 1, 'Home', 'Sunlight in every room', 'window windows light sun bright view');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('House plants', '1fab4.png', 1, 'Home', 'Green plants all around me', 'plant plants potted green indoor garden');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Relaxing bath', '1f6c1.png', 1, 'Home', 'A long, warm bath', 'bath bathtub bathroom relax spa');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Tidy space', '1f9f9.png', 1, 'Home', 'A clean, uncluttered home', 'clean tidy broom order declutter');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Candlelit evenings', '1f56f-fe0f.png', 1, 'Home', 'Quiet evenings by candlelight', 'candle candlelight evening cosy cozy');

-- 2. Travel
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Plane trip', '2708-fe0f.png', 2, 'Travel', 'Flying to new places', 'plane airplane aeroplane flight fly trip travel');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('World tour', '1f30d.png', 2, 'Travel', 'Seeing the whole world', 'world globe earth tour countries travel');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Beach holiday', '1f3d6-fe0f.png', 2, 'Travel', 'Sun, sand and sea', 'beach holiday vacation sea sand sun');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Tropical island', '1f3dd-fe0f.png', 2, 'Travel', 'A hidden island paradise', 'island tropical palm paradise');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Mountain adventure', '1f3d4-fe0f.png', 2, 'Travel', 'Standing on a snowy peak', 'mountain peak snow hike hiking adventure climb');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Road trip', '1f699.png', 2, 'Travel', 'Driving the open road', 'road trip car drive journey');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Train journey', '1f686.png', 2, 'Travel', 'A scenic ride by rail', 'train railway rail journey');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Cruise', '1f6f3-fe0f.png', 2, 'Travel', 'Sailing across the ocean', 'cruise ship boat ocean sail');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Packed suitcase', '1f9f3.png', 2, 'Travel', 'Packed and ready to go', 'suitcase luggage bag packing trip');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Camping', '1f3d5-fe0f.png', 2, 'Travel', 'Nights in a tent under the stars', 'camping camp tent outdoors stars');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Travel map', '1f5fa-fe0f.png', 2, 'Travel', 'Planning the next journey', 'map plan route explore journey');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Passport stamps', '1f6c2.png', 2, 'Travel', 'New stamps in my passport', 'passport visa border stamps abroad');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Famous sights', '1f5fc.png', 2, 'Travel', 'Visiting famous landmarks', 'landmark tower sights sightseeing city break');

-- 3. Money & Career
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Wealth', '1f4b0.png', 3, 'Money & Career', 'Plenty of money', 'money bag wealth rich cash abundance');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Dream job', '1f4bc.png', 3, 'Money & Career', 'Work I truly love', 'job work career briefcase business office');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Promotion', '1f4c8.png', 3, 'Money & Career', 'My career on the rise', 'promotion growth chart rise raise salary');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Own business', '1f3ea.png', 3, 'Money & Career', 'A business of my own', 'business shop store company startup own');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Steady income', '1f4b5.png', 3, 'Money & Career', 'Money flowing in easily', 'cash dollar banknotes income salary');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Savings', '1f3e6.png', 3, 'Money & Career', 'Savings growing in the bank', 'bank savings deposit account');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Financial freedom', '1fa99.png', 3, 'Money & Career', 'Free from money worries', 'coin coins gold freedom finance');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Debt free', '1f4b3.png', 3, 'Money & Career', 'Every debt paid off', 'card credit debt free paid loan');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Car of my dreams', '1f697.png', 3, 'Money & Career', 'Driving a car I love', 'car automobile drive vehicle new');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Remote work', '1f4bb.png', 3, 'Money & Career', 'Working from anywhere', 'laptop computer remote work office online');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Great deals', '1f91d.png', 3, 'Money & Career', 'Good partners and fair deals', 'handshake deal partner contract agreement');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Luxury', '1f48e.png', 3, 'Money & Career', 'Treats I have earned', 'diamond gem jewel luxury');

-- 4. Love & Relationships
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('True love', '2764-fe0f.png', 4, 'Love & Relationships', 'A love that lasts', 'love heart red romance');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Soulmate', '1f491.png', 4, 'Love & Relationships', 'Together with my soulmate', 'couple partner soulmate together love');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Hand in hand', '1f46b.png', 4, 'Love & Relationships', 'Walking side by side', 'hands holding couple walk together');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Kiss', '1f48f.png', 4, 'Love & Relationships', 'Tender kisses', 'kiss kissing romance couple');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Engagement', '1f48d.png', 4, 'Love & Relationships', 'Saying yes to the proposal', 'ring engagement proposal marry');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Wedding', '1f492.png', 4, 'Love & Relationships', 'Our wedding day', 'wedding chapel marriage marry church');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Bouquet', '1f490.png', 4, 'Love & Relationships', 'Flowers for no reason at all', 'flowers bouquet gift romance');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Red rose', '1f339.png', 4, 'Love & Relationships', 'A single red rose', 'rose flower romance red');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Love letter', '1f48c.png', 4, 'Love & Relationships', 'Sweet words on paper', 'letter love note message');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Date night', '1f377.png', 4, 'Love & Relationships', 'A romantic dinner for two', 'date dinner wine romantic evening');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Growing love', '1f497.png', 4, 'Love & Relationships', 'Love that grows every day', 'heart growing love pink');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Cupid''s arrow', '1f498.png', 4, 'Love & Relationships', 'Falling in love', 'cupid arrow crush heart');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Faithful pair', '1f9a2.png', 4, 'Love & Relationships', 'Loyal to each other, like swans', 'swan faithful loyal pair');

-- 5. Health & Fitness
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Strong body', '1f4aa.png', 5, 'Health & Fitness', 'Strong and fit', 'strong muscle strength fit gym');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Running', '1f3c3.png', 5, 'Health & Fitness', 'Running with ease', 'run running jog jogging cardio marathon');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Swimming', '1f3ca.png', 5, 'Health & Fitness', 'Swimming every week', 'swim swimming pool water');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Cycling', '1f6b4.png', 5, 'Health & Fitness', 'Riding my bike', 'bike bicycle cycling ride');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Workout', '1f3cb-fe0f.png', 5, 'Health & Fitness', 'Lifting a little more each month', 'weights gym lifting barbell workout');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Flexibility', '1f938.png', 5, 'Health & Fitness', 'A supple, lively body', 'gymnastics flexible stretch stretching cartwheel');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Daily steps', '1f45f.png', 5, 'Health & Fitness', 'Ten thousand steps a day', 'walk walking steps sneakers trainers shoes');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Healthy meals', '1f957.png', 5, 'Health & Fitness', 'Fresh food that nourishes me', 'salad healthy diet vegetables food');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Apple a day', '1f34e.png', 5, 'Health & Fitness', 'Fruit every day', 'apple fruit healthy');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Enough water', '1f4a7.png', 5, 'Health & Fitness', 'Drinking plenty of water', 'water drink hydrate drop');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Good sleep', '1f634.png', 5, 'Health & Fitness', 'Restful sleep every night', 'sleep rest night dream');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Healthy heart', '1fac0.png', 5, 'Health & Fitness', 'A strong, healthy heart', 'heart health cardio doctor checkup');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Tennis', '1f3be.png', 5, 'Health & Fitness', 'A sport I enjoy', 'tennis sport ball game');

-- 6. Family & Friends
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Happy family', '1f917.png', 6, 'Family & Friends', 'A loving family', 'family parents child kids');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Family outings', '1f3a1.png', 6, 'Family & Friends', 'Weekends out together', 'family outing together weekend');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Baby', '1f476.png', 6, 'Family & Friends', 'A baby in our arms', 'baby child newborn');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Expecting', '1f930.png', 6, 'Family & Friends', 'A little one on the way', 'pregnant pregnancy expecting mother baby');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Best friends', '1f9d1-200d-1f91d-200d-1f9d1.png', 6, 'Family & Friends', 'Friends who have my back', 'friends friendship together best');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Warm hugs', '1fac2.png', 6, 'Family & Friends', 'Plenty of hugs', 'hug hugging embrace care');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Family dinner', '1f37d-fe0f.png', 6, 'Family & Friends', 'Meals around one table', 'dinner table meal family together');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Grandparents', '1f475.png', 6, 'Family & Friends', 'Time with grandma and grandpa', 'grandmother grandma grandfather grandpa grandparents');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Playful kids', '1f9f8.png', 6, 'Family & Friends', 'Happy children at play', 'kids children toys teddy play');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Keeping in touch', '1f4de.png', 6, 'Family & Friends', 'Calling the people I love', 'call phone talk touch loved ones');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Good times', '1f37b.png', 6, 'Family & Friends', 'Evenings out with friends', 'friends cheers drinks pub fun');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Shared memories', '1f5bc-fe0f.png', 6, 'Family & Friends', 'Photos of us on the wall', 'photo picture memories album frame');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Caring', '1faf6.png', 6, 'Family & Friends', 'Looking after each other', 'care love hands support');

-- 7. Learning
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Reading', '1f4da.png', 7, 'Learning', 'Reading more books', 'books reading read library study');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Graduation', '1f393.png', 7, 'Learning', 'Graduating with honours', 'graduation degree diploma university college');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Bright ideas', '1f4a1.png', 7, 'Learning', 'Clever new ideas', 'idea lightbulb bulb creative smart');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('New language', '1f5e3-fe0f.png', 7, 'Learning', 'Speaking a new language', 'language speak talk foreign');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Online course', '1f9d1-200d-1f4bb.png', 7, 'Learning', 'New skills learnt online', 'course online coding computer skills');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Good teacher', '1f9d1-200d-1f3eb.png', 7, 'Learning', 'Learning from a great mentor', 'teacher mentor lesson class');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('School', '1f3eb.png', 7, 'Learning', 'A school I love going to', 'school class study pupils');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Science', '1f52c.png', 7, 'Learning', 'Finding out how things work', 'science microscope research lab');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Stargazing', '1f52d.png', 7, 'Learning', 'Exploring the night sky', 'telescope astronomy stars space');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Writing', '270d-fe0f.png', 7, 'Learning', 'Writing a book of my own', 'write writing author book pen');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Notebook', '1f4d3.png', 7, 'Learning', 'Notes, plans and sketches', 'notebook notes study plans');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Sharp mind', '1f9e0.png', 7, 'Learning', 'A curious, clear mind', 'brain mind smart memory think');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Numbers', '1f9ee.png', 7, 'Learning', 'Getting good at maths', 'maths math numbers abacus count');

-- 8. Nature
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Sunrise', '1f305.png', 8, 'Nature', 'A fresh morning sunrise', 'sunrise morning dawn sun');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Forest walks', '1f332.png', 8, 'Nature', 'Long walks in the woods', 'forest tree woods pine walk');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Ocean', '1f30a.png', 8, 'Nature', 'The sound of the waves', 'ocean sea wave waves water surf');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Mountains', '26f0-fe0f.png', 8, 'Nature', 'Fresh mountain air', 'mountains mountain hills air');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Rainbow', '1f308.png', 8, 'Nature', 'A rainbow after the rain', 'rainbow rain colours colors hope');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Blossom', '1f338.png', 8, 'Nature', 'Spring in full bloom', 'flower blossom spring cherry');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Sunflower', '1f33b.png', 8, 'Nature', 'Turning towards the sun', 'sunflower flower sun summer');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Starry sky', '1f30c.png', 8, 'Nature', 'A sky full of stars', 'stars night sky milky way galaxy');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Full moon', '1f315.png', 8, 'Nature', 'Moonlit evenings', 'moon night full');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Lucky clover', '1f340.png', 8, 'Nature', 'A little bit of luck', 'clover luck lucky leaf');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Autumn', '1f341.png', 8, 'Nature', 'The colours of autumn', 'autumn fall leaves maple');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Winter snow', '2744-fe0f.png', 8, 'Nature', 'A white winter', 'snow winter snowflake cold');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Palm trees', '1f334.png', 8, 'Nature', 'Summer under the palms', 'palm tree tropical summer');

-- 9. Food
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Morning coffee', '2615.png', 9, 'Food', 'Coffee in peace and quiet', 'coffee cup morning cafe');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Green tea', '1f375.png', 9, 'Food', 'A soothing cup of tea', 'tea green cup');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Slow breakfast', '1f95e.png', 9, 'Food', 'Lazy weekend breakfasts', 'breakfast pancakes morning brunch');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Fresh berries', '1f353.png', 9, 'Food', 'Sweet strawberries', 'strawberry strawberries fruit berries fresh');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Home cooking', '1f9d1-200d-1f373.png', 9, 'Food', 'Cooking like a chef', 'cook cooking chef kitchen recipe');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Fresh bread', '1f956.png', 9, 'Food', 'Bread warm from the oven', 'bread baguette bakery bake');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Garden vegetables', '1f966.png', 9, 'Food', 'Vegetables I grew myself', 'vegetables broccoli greens garden');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Avocado', '1f951.png', 9, 'Food', 'Fresh, wholesome food', 'avocado healthy fresh');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Pizza night', '1f355.png', 9, 'Food', 'Pizza with friends', 'pizza italian dinner');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Sushi', '1f363.png', 9, 'Food', 'Tasting sushi in Japan', 'sushi japanese fish');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Picnic', '1f9fa.png', 9, 'Food', 'A picnic in the park', 'picnic basket park outdoors');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Homemade cake', '1f370.png', 9, 'Food', 'Baking my own cake', 'cake dessert bake sweet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Ice cream', '1f366.png', 9, 'Food', 'Ice cream on a hot day', 'ice cream dessert summer');

-- 10. Hobbies & Fun
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Painting', '1f3a8.png', 10, 'Hobbies & Fun', 'Painting for pure joy', 'paint painting art artist colours');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Guitar', '1f3b8.png', 10, 'Hobbies & Fun', 'Playing the guitar', 'guitar music play instrument');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Piano', '1f3b9.png', 10, 'Hobbies & Fun', 'Learning the piano', 'piano keyboard music instrument');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Singing', '1f3a4.png', 10, 'Hobbies & Fun', 'Singing out loud', 'sing singing karaoke microphone');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Dancing', '1f483.png', 10, 'Hobbies & Fun', 'Dancing the night away', 'dance dancing party');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Photography', '1f4f8.png', 10, 'Hobbies & Fun', 'Capturing beautiful moments', 'photo photography camera pictures');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Good novel', '1f4d6.png', 10, 'Hobbies & Fun', 'Getting lost in a story', 'book novel reading story');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Crafts', '1f9f6.png', 10, 'Hobbies & Fun', 'Making things by hand', 'knitting yarn craft crafts handmade');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Gardening', '1f331.png', 10, 'Hobbies & Fun', 'Growing my own garden', 'gardening seedling plants grow');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Movie night', '1f3ac.png', 10, 'Hobbies & Fun', 'Evenings at the cinema', 'movie movies film cinema');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Theatre', '1f3ad.png', 10, 'Hobbies & Fun', 'Nights at the theatre', 'theatre theater drama stage');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Games', '1f3ae.png', 10, 'Hobbies & Fun', 'Game nights with friends', 'games gaming video play console');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Board games', '1f3b2.png', 10, 'Hobbies & Fun', 'Dice, cards and laughter', 'dice board games play cards');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Fishing', '1f3a3.png', 10, 'Hobbies & Fun', 'Quiet days by the lake', 'fishing rod lake river');

-- 11. Spirituality & Calm
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Meditation', '1f9d8.png', 11, 'Spirituality & Calm', 'A calm mind and steady breath', 'meditation meditate yoga calm peace');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Inner peace', '1f54a-fe0f.png', 11, 'Spirituality & Calm', 'Peace within and around me', 'peace dove calm harmony');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Lotus', '1fab7.png', 11, 'Spirituality & Calm', 'Blooming from within', 'lotus flower calm zen');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Reflection', '1f56f-fe0f.png', 11, 'Spirituality & Calm', 'A quiet moment to reflect', 'candle light reflection quiet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Gratitude', '1f64f.png', 11, 'Spirituality & Calm', 'Thankful for everything', 'pray prayer thanks grateful gratitude');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Balance', '262f-fe0f.png', 11, 'Spirituality & Calm', 'Balance in all things', 'balance harmony yin yang');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Letting go', '1f343.png', 11, 'Spirituality & Calm', 'Letting worries drift away', 'let go leaves wind breeze');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Inner light', '1f31e.png', 11, 'Spirituality & Calm', 'Warmth that shines from inside', 'sun light warmth shine');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Everyday magic', '2728.png', 11, 'Spirituality & Calm', 'A little magic every day', 'magic sparkle sparkles miracle');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Intuition', '1f52e.png', 11, 'Spirituality & Calm', 'Trusting my inner voice', 'intuition crystal ball future');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Wish tree', '1f38b.png', 11, 'Spirituality & Calm', 'Wishes tied to a tree', 'wish wishes tree');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Shooting star', '1f320.png', 11, 'Spirituality & Calm', 'Making a wish', 'wish shooting star night');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Rest and renewal', '2668-fe0f.png', 11, 'Spirituality & Calm', 'Time to recharge', 'spa hot spring relax rest renewal');

-- 12. Achievements
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Trophy', '1f3c6.png', 12, 'Achievements', 'Winning first place', 'trophy win winner cup champion');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Gold medal', '1f947.png', 12, 'Achievements', 'Going for gold', 'medal gold first winner');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('On target', '1f3af.png', 12, 'Achievements', 'Hitting every goal', 'target goal aim bullseye focus');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Finish line', '1f3c1.png', 12, 'Achievements', 'Crossing the finish line', 'finish line race flag marathon');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Lift-off', '1f680.png', 12, 'Achievements', 'Launching big plans', 'rocket launch start fast');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Shining star', '1f31f.png', 12, 'Achievements', 'Shining bright', 'star shine bright glow');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Crowned', '1f451.png', 12, 'Achievements', 'Ruler of my own life', 'crown queen king royal');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Certificate', '1f4dc.png', 12, 'Achievements', 'A certificate with my name on it', 'certificate diploma award scroll');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Full marks', '1f4af.png', 12, 'Achievements', 'A perfect score', 'hundred perfect score marks');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Done', '2705.png', 12, 'Achievements', 'Ticked off my list', 'done check complete tick finished');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Medal of effort', '1f3c5.png', 12, 'Achievements', 'Proud of my effort', 'medal sport award effort');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Key to success', '1f5dd-fe0f.png', 12, 'Achievements', 'Unlocking every door', 'key success secret unlock');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Applause', '1f44f.png', 12, 'Achievements', 'A round of applause', 'applause clapping praise');

-- 13. Celebrations
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Party time', '1f389.png', 13, 'Celebrations', 'Celebrating with joy', 'party celebrate popper confetti');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Birthday', '1f382.png', 13, 'Celebrations', 'A happy birthday', 'birthday cake candles');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Gifts', '1f381.png', 13, 'Celebrations', 'Presents to give and receive', 'gift present presents surprise');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Balloons', '1f388.png', 13, 'Celebrations', 'Balloons for every party', 'balloon balloons party');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Cheers', '1f942.png', 13, 'Celebrations', 'A toast to us', 'cheers toast champagne glasses');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Fireworks', '1f386.png', 13, 'Celebrations', 'New Year fireworks', 'fireworks new year night');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Sparklers', '1f387.png', 13, 'Celebrations', 'Sparks in the night', 'sparkler sparks night');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Christmas', '1f384.png', 13, 'Celebrations', 'A cosy Christmas', 'christmas tree holiday winter');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Party mood', '1f973.png', 13, 'Celebrations', 'In the mood to celebrate', 'party fun celebrate happy');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Confetti', '1f38a.png', 13, 'Celebrations', 'Confetti and cheering', 'confetti ball celebration');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Anniversary', '1f49d.png', 13, 'Celebrations', 'Another happy year together', 'anniversary heart gift ribbon');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Invitation', '2709-fe0f.png', 13, 'Celebrations', 'Invitations in the post', 'invitation envelope letter invite post mail');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Halloween', '1f383.png', 13, 'Celebrations', 'Pumpkins and costumes', 'halloween pumpkin autumn costume');

-- 14. Animals & Pets
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Dog', '1f436.png', 14, 'Animals & Pets', 'A loyal dog at my side', 'dog puppy pet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Cat', '1f431.png', 14, 'Animals & Pets', 'A cuddly cat on my lap', 'cat kitten pet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Horse', '1f434.png', 14, 'Animals & Pets', 'Riding a horse', 'horse riding pony');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Bunny', '1f430.png', 14, 'Animals & Pets', 'A fluffy rabbit', 'rabbit bunny pet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Parrot', '1f99c.png', 14, 'Animals & Pets', 'A chatty parrot', 'parrot bird pet');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Aquarium', '1f420.png', 14, 'Animals & Pets', 'Fish of every colour', 'fish aquarium tropical');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Hamster', '1f439.png', 14, 'Animals & Pets', 'A tiny hamster', 'hamster pet small');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Dolphins', '1f42c.png', 14, 'Animals & Pets', 'Swimming with dolphins', 'dolphin dolphins sea swim');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Butterfly', '1f98b.png', 14, 'Animals & Pets', 'Light as a butterfly', 'butterfly change transformation');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Paw prints', '1f43e.png', 14, 'Animals & Pets', 'Little paws everywhere', 'paws prints pet pets animals');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Turtle', '1f422.png', 14, 'Animals & Pets', 'Slow and steady', 'turtle tortoise patient');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Panda', '1f43c.png', 14, 'Animals & Pets', 'Meeting a panda', 'panda bear');
INSERT INTO symbols (name, file, category_id, category, "desc", tags) VALUES ('Elephant', '1f418.png', 14, 'Animals & Pets', 'Wise and strong', 'elephant safari');

COMMIT;

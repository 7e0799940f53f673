-- Affirmation catalogue of Quentaro: short texts for the board, grouped by
-- category. The rows of one category stand together, in the order in which the
-- categories are listed. Category numbers start at 101, apart from the symbol
-- categories, since each number also names the folder of the category's icon.
BEGIN TRANSACTION;

-- 101 Self-love
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I am enough, just as I am.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I treat myself with kindness today.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'My body is my home, and I honour it.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I deserve rest, joy and good things.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I forgive myself and let the past go.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I like the person I am becoming.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'My needs matter, and I meet them gently.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I speak to myself like a dear friend.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'Every part of me is worthy of love.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'I choose myself without apology.');
INSERT INTO affirm (category_id, category, text) VALUES (101, 'Self-love', 'My smile comes from deep inside.');

-- 102 Abundance
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'Money flows to me easily and often.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'I have more than enough of what I need.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'Good fortune finds me wherever I go.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'My income grows month after month.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'I welcome wealth with an open heart.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'New opportunities come to me every day.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'I spend wisely and save with ease.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'There is plenty for everyone, me included.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'My savings are healthy and growing.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'Abundance is my natural state.');
INSERT INTO affirm (category_id, category, text) VALUES (102, 'Abundance', 'I give freely, and life gives back to me.');

-- 103 Career
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'I love the work I do.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'My skills are valued and well paid.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'Every working day teaches me something new.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'I attract projects that inspire me.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'My colleagues respect and support me.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'I am ready for the next step in my career.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'My work is meaningful and helps others.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'Doors open for me at exactly the right time.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'My ideas are heard and put into action.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'I lead with confidence and care.');
INSERT INTO affirm (category_id, category, text) VALUES (103, 'Career', 'Work and rest are in balance in my life.');

-- 104 Health
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'My body is strong, healthy and full of energy.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'I wake up rested and ready for the day.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'Every breath fills me with calm and vitality.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'I choose food that nourishes me.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'Moving my body feels wonderful.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'My body knows how to heal itself.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'A glass of water refreshes me.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'I listen to my body and give it what it needs.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'Each day I feel lighter and fitter.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'Sleep comes easily to me at night.');
INSERT INTO affirm (category_id, category, text) VALUES (104, 'Health', 'I am grateful for my healthy heart.');

-- 105 Love
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'I give and receive love freely.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'My heart is open to deep, true love.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'I am loved for who I really am.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'My partner and I grow closer every day.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'Love surrounds me wherever I go.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'A kind and faithful partner walks beside me.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'Our home is full of tenderness and laughter.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'I am worthy of a love that lasts.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'We listen to each other with patience.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'Romance is alive in my life.');
INSERT INTO affirm (category_id, category, text) VALUES (105, 'Love', 'Love comes to me in many forms.');

-- 106 Gratitude
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'Thank you for this beautiful day.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'I notice small joys all around me.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'I am thankful for the people in my life.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'My heart is full of gratitude.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'Today I count my blessings, not my worries.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'Every morning is a gift I open with joy.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'I appreciate how far I have come.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'Gratitude turns what I have into enough.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'I thank my body for carrying me through life.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'Good things happen to me, and I say thank you.');
INSERT INTO affirm (category_id, category, text) VALUES (106, 'Gratitude', 'Each day gives me something to be grateful for.');

-- 107 Calm
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'I breathe in peace and breathe out tension.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'I am calm, centred and at ease.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'This moment is all I need.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'I let go of what I cannot change.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'My mind is quiet and clear.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'Peace begins with me.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'I move through the day at my own pace.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'Nothing can shake my inner calm.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'Slowing down is a gift I give myself.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'Silence refreshes me.');
INSERT INTO affirm (category_id, category, text) VALUES (107, 'Calm', 'My worries grow smaller with every breath.');

-- 108 Confidence
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I believe in myself.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I can do hard things.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'My voice matters, and I use it.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I walk into every room with my head held high.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I trust my own decisions.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I feel the fear and act anyway.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'Brave, bold and ready: that is me.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'My strengths shine through.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I say yes to new challenges.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'I am proud of who I am.');
INSERT INTO affirm (category_id, category, text) VALUES (108, 'Confidence', 'Mistakes make me stronger and wiser.');

-- 109 Family
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'My family is my greatest treasure.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'Our home is filled with love and laughter.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'I cherish every moment with the people I love.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'We support each other through everything.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'My parents and I understand each other.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'There is always room for one more at our table.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'We make happy memories together.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'Love and patience guide our family.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'My family is healthy, safe and happy.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'We celebrate each other''s successes.');
INSERT INTO affirm (category_id, category, text) VALUES (109, 'Family', 'My friends feel like family to me.');

-- 110 Growth
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'I grow a little every day.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'Every challenge makes me wiser.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'I am open to change and new beginnings.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'I learn from every experience.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'Stepping out of my comfort zone excites me.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'My future is bright and full of promise.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'I am becoming the best version of myself.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'Small steps lead me to big changes.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'I welcome feedback as a gift.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'Today I plant the seeds of tomorrow.');
INSERT INTO affirm (category_id, category, text) VALUES (110, 'Growth', 'I''m never too old to learn something new.');

-- 111 Creativity
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'Ideas come to me easily.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'I am a creative soul.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'My imagination has no limits.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'I make time to create every day.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'I trust my creative voice.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'Inspiration is everywhere I look.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'I turn my dreams into art.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'I play, explore and experiment freely.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'My work brings beauty into the world.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'Creating fills me with deep joy.');
INSERT INTO affirm (category_id, category, text) VALUES (111, 'Creativity', 'I let my ideas flow without judging them.');

-- 112 Success
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'I achieve what I set out to do.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'Success comes naturally to me.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'I celebrate every win, big or small.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'My goals are clear and within reach.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'I am on the right path.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'Each day brings me closer to my dreams.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'My hard work pays off.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'Focused, determined, unstoppable: that is how I work.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'I deserve the success I create.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'My wishes come true, one by one.');
INSERT INTO affirm (category_id, category, text) VALUES (112, 'Success', 'Today I take one bold step towards my goal.');

-- 113 Joy
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'I laugh often and from the heart.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'Joy finds me in simple things.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'I fill my days with things I love.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'Happiness is my choice, and I make it today.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'My life is full of fun and surprises.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'I dance as if nobody is watching.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'Sunshine lives in my heart.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'I share my happiness generously.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'Every day holds a reason to smile.');
INSERT INTO affirm (category_id, category, text) VALUES (113, 'Joy', 'I let myself play and be silly.');

COMMIT;
